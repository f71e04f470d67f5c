// Level 267 (spinner and arms, alternating arm pairs): the spinner and arm pairs of Level 223 a
// little quicker.
#include "levels/families/spinner_and_arms.h"

class Level_267 : public LevelScript {
 public:
  Level_267() {
    using namespace spinner_and_arms;
    alternating_arm_pairs(define(267, alternating_arm_pairs_references),
                          {.spin_time = 7.1, .spin_wait = 7.6, .arm_time = 1.9, .arm_wait = 3.8});
  }
};

LEVEL_SCRIPT(Level_267)
