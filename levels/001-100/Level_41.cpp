// Level 41 (hub and satellites, half-turn pairs): mover1 with mover3, then mover2 with mover4, turn
// half a turn on alternate steps while the hub turns a quarter turn in every step; the cycle's
// turns add up to 0.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_41 : public LevelScript {
 public:
  Level_41() {
    using namespace hub_and_satellites;
    half_turn_pairs(define(41, half_turn_pairs_references), {.a = 1.1, .b = 1.4});
  }
};

LEVEL_SCRIPT(Level_41)
