// Level 18 (rotors, turns and kicks): one object turns by 300 and 240 with kicks of 120 back; each
// cycle leaves it half a turn on. The scheme of Level 139 with its own times: each long turn ends
// as its step does.
#include "levels/families/rotors.h"

using namespace steps;

class Level_18 : public LevelScript {
 public:
  Level_18() {
    using namespace rotors;
    turns_and_kicks(define(18, turns_and_kicks_references),
                    {.long_wait = 1.75, .back_wait = 1.4, .kick_time = 0.625, .kick_wait = 1.625});
  }
};

LEVEL_SCRIPT(Level_18)
