// Level 188 (hub and satellites, half-turn pairs): behaves exactly as Level 97, the scheme of Level
// 41 with a = 1 and b = 1.3; every object's turns add up to 0 over the cycle.
#include "levels/families/hub_and_satellites.h"

class Level_188 : public LevelScript {
 public:
  Level_188() {
    using namespace hub_and_satellites;
    half_turn_pairs(define(188, half_turn_pairs_references), Level_97_constants);
  }
};

LEVEL_SCRIPT(Level_188)
