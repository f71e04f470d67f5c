// Level 73 (counter-rotors, opposite runs): the same bouncing turn every step, the pair in opposite
// senses; only the sign changes, in runs of one to three steps.
#include "levels/families/counter_rotors.h"

class Level_73 : public LevelScript {
 public:
  Level_73() {
    using namespace counter_rotors;
    opposite_runs(define(73, opposite_runs_references),
                  {.low = -115, .high = 115, .a = 1.25, .b = 1.625, .ease = EaseType::easeOutBounce});
  }
};

LEVEL_SCRIPT(Level_73)
