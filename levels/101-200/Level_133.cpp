// Level 133 (rotors, fourteen signed turns): one object rocks by 108 degrees, mostly one way; each
// cycle leaves it -432 x dir further on.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_133 : public LevelScript {
 public:
  Level_133() {
    using namespace rotors;
    fourteen_signed_turns(define(133, fourteen_signed_turns_references), {.b = 1.25});
  }
};

LEVEL_SCRIPT(Level_133)
