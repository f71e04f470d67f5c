// Level 177 (rotors, spring half turns): groups of three spring half turns each closed by a whole
// turn; each cycle nets one whole turn.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_177 : public LevelScript {
 public:
  Level_177() {
    using namespace rotors;
    spring_half_turns(define(177, spring_half_turns_references), {.d = 2.4});
  }
};

LEVEL_SCRIPT(Level_177)
