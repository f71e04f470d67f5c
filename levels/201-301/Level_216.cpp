// Level 216 (rotor): the four spring turns of Level 154 with a longer wait after the third.
#include "levels/101-200/Level_154.h"

class Level_216 : public LevelScript {
 public:
  Reference mover1{this, "mover1"};  // not used by the routine
  Reference mover2{this, "mover2"};

  Level_216() { scheme_of_Level_154(define(216), {.third_wait = 2.9}); }
};

LEVEL_SCRIPT(Level_216)
