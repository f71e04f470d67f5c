// Level 221 (rotors, spring half turns): the half turns and whole turns of Level 177 with a shorter
// wait after each whole turn.
#include "levels/families/rotors.h"

class Level_221 : public LevelScript {
 public:
  Level_221() {
    using namespace rotors;
    spring_half_turns(define(221, spring_half_turns_references), {.d = 2.375});
  }
};

LEVEL_SCRIPT(Level_221)
