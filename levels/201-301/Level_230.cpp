// Level 230 (hub and satellites, hub and pairs in turn): the hub turning with one pair at a time of
// Level 160, slower.
#include "levels/families/hub_and_satellites.h"

class Level_230 : public LevelScript {
 public:
  Level_230() {
    using namespace hub_and_satellites;
    hub_and_pairs_in_turn(define(230, hub_and_pairs_in_turn_references), {.a = 1.3, .b = 1.55});
  }
};

LEVEL_SCRIPT(Level_230)
