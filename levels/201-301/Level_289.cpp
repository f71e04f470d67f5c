// Level 289 (turn and slide): the spinner and companions of Level 174 with shorter spins.
#include "levels/101-200/Level_174.h"

class Level_289 : public LevelScript {
 public:
  Level_289() {
    scheme_of_Level_174(define(289, references_of_Level_174), {.spin_time = {3, 3.3, 3.7, 4.3, 4.7, 1},
                                      .spin_wait = {3.1, 3.4, 3.8, 4.4, 4.8, 1.1},
                                      .a = a, .b = b, .c = c});
  }

 private:
  steps::Seconds a = 0.4, b = 0.45, c = 0.725;
};

LEVEL_SCRIPT(Level_289)
