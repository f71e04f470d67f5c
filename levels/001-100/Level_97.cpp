// Level 97 (hub and satellites, half-turn pairs): the scheme of Level 41 with shorter turns and
// waits.
#include "levels/families/hub_and_satellites.h"

class Level_97 : public LevelScript {
 public:
  Level_97() {
    using namespace hub_and_satellites;
    half_turn_pairs(
        define(97, half_turn_pairs_references),
        {.a = hub_and_satellites::Level_97_constants.a, .b = hub_and_satellites::Level_97_constants.b});
  }
};

LEVEL_SCRIPT(Level_97)
