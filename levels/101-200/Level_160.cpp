// Level 160 (hub and satellites, hub and pairs in turn): the hub turns with one pair of satellites
// at a time, by half their angle, one turn out, two back, two out and one back; the cycle nets 0.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_160 : public LevelScript {
 public:
  Level_160() {
    using namespace hub_and_satellites;
    hub_and_pairs_in_turn(define(160, hub_and_pairs_in_turn_references), {.a = 1.15, .b = 1.35});
  }
};

LEVEL_SCRIPT(Level_160)
