// Level 193 (wave rotor): the scheme of Level 102 by 120, with a fifth object turning beside the
// first; the cycle's turns add up to dir x 240 for each.
#include "levels/101-200/Level_102.h"

using namespace steps;

class Level_193 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover1_1{this, "mover1_1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_193() {
    scheme_of_Level_102(define(193), {.leaders = {"mover1", "mover1_1"}, .low = -1, .high = 1,
                                      .back = dir * -120, .on = dir * 120, .a = a, .b = b});
  }

 private:
  Seconds a = 1.15, b = 1.8;
};

LEVEL_SCRIPT(Level_193)
