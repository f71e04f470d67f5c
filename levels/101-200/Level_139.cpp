// Level 139 (rotors, turns and kicks): one object makes long turns with short kicks back; each
// cycle leaves it half a turn further on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_139 : public LevelScript {
 public:
  Level_139() {
    using namespace rotors;
    turns_and_kicks(define(139, turns_and_kicks_references), Level_139_constants);
  }
};

LEVEL_SCRIPT(Level_139)
