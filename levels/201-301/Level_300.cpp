// Level 300 (counter-rotor with a bomb slider): the turning cycle of Level 145 on two pairs beside
// the bomb slider of Level 178, in lock-step.
#include "levels/101-200/Level_178.h"

using enum EaseType;

class Level_300 : public LevelScript {
 public:
  Level_300() {
    scheme_of_Level_178(define(300, {"mover1S", "mover1P", "mover2S", "mover2P", "mover4"}), {.turning = {.first = {"mover1S", "mover1P"}, .second = {"mover2S", "mover2P"},
                                                  .a = a, .b = b},
                                      .bomb_ease = easeInOutCubic});
  }

 private:
  steps::Seconds a = 1, b = 0.9;
};

LEVEL_SCRIPT(Level_300)
