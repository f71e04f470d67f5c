// Level 183 (rotors, fourteen signed turns): the scheme of Level 133 on a shorter beat.
#include "levels/families/rotors.h"

class Level_183 : public LevelScript {
 public:
  Level_183() {
    using namespace rotors;
    fourteen_signed_turns(define(183, fourteen_signed_turns_references), {.b = 1.15});
  }
};

LEVEL_SCRIPT(Level_183)
