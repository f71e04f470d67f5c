// Level 283 (hub and satellites, hub and pairs in turn): the hub turning with one pair at a time of
// Level 160, slower.
#include "levels/families/hub_and_satellites.h"

class Level_283 : public LevelScript {
 public:
  Level_283() {
    using namespace hub_and_satellites;
    hub_and_pairs_in_turn(define(283, hub_and_pairs_in_turn_references), {.a = 1.2, .b = 1.45});
  }
};

LEVEL_SCRIPT(Level_283)
