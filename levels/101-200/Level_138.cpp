// Level 138 (counter-rotors, pair and single): a pair turns quarter turns against each other while
// a third object turns in the steps between; every object nets 0 per cycle.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_138 : public LevelScript {
 public:
  Level_138() {
    using namespace counter_rotors;
    pair_and_single(define(138, pair_and_single_references), {.a = 0.9, .b = 1.15});
  }
};

LEVEL_SCRIPT(Level_138)
