// Level 197 (rotor): the scheme of Level 38, rocking by 100 with longer turns of 2.2 times that; the
// cycle's turns add up to dir x -1.2.
#include "levels/001-100/Level_38.h"

class Level_197 : public LevelScript {
 public:
  Level_197() {
    scheme_of_Level_38(define(197, {"mover"}),
                       {.objects = "mover", .time = a, .dir_low = -100, .dir_high = 100, .k = 2.2});
  }

 private:
  steps::Seconds a = 0.95;
};

LEVEL_SCRIPT(Level_197)
