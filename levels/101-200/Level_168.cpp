// Level 168 (rotors, rock and swing): one object rocks without rest, swinging further twice a
// cycle; the cycle nets 0.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_168 : public LevelScript {
 public:
  Level_168() {
    using namespace rotors;
    rock_and_swing(define(168, rock_and_swing_references), {.a = 1.04});
  }
};

LEVEL_SCRIPT(Level_168)
