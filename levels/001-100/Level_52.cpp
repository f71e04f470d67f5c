// Level 52 (rotors, sign pattern): the scheme of Level 49 for one object, by 144 degrees and
// slower.
#include "levels/families/rotors.h"

class Level_52 : public LevelScript {
 public:
  Level_52() {
    using namespace rotors;
    sign_pattern(define(52, lone_mover1), {.dir_low = -144, .a = 1.25});
  }
};

LEVEL_SCRIPT(Level_52)
