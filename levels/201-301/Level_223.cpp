// Level 223 (spinner and arms, alternating arm pairs): a spinner turns 540 degrees and back; two
// pairs of arms take turns, each making a whole turn in the sense of the spinner's current turn.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_223 : public LevelScript {
 public:
  Level_223() {
    using namespace spinner_and_arms;
    alternating_arm_pairs(define(223, alternating_arm_pairs_references),
                          {.spin_time = 7.5, .spin_wait = 8, .arm_time = 2, .arm_wait = 4});
  }
};

LEVEL_SCRIPT(Level_223)
