// Level 245 (spinner and arms): the spinner with pauses and the flipping arms of Level 155, quicker
// and turning 540 degrees.
#include "levels/101-200/Level_155.h"

class Level_245 : public LevelScript {
 public:
  Level_245() {
    scheme_of_Level_155(define(245, references_of_Level_155), {.spinner_routine = "rotateMoverRutine", .arms_routine = "rotateMovers1234Rutine",
                                      .a = a, .b = b, .spin = 540, .pause = c});
  }

 private:
  steps::Seconds a = 1.3, b = 2, c = 0.4;
};

LEVEL_SCRIPT(Level_245)
