// Level 85 (hub and satellites): the scheme of Level 20 with a green apple beside the hub and
// quartic eases.
#include "levels/001-100/Level_20.h"

using namespace steps;
using enum EaseType;

class Level_85 : public LevelScript {
 public:
  Level_85() {
    scheme_of_Level_20(define(85, {"mover", "mover1", "mover2", "mover3", "moverGreenApple"}), {.with_hub = "moverGreenApple",
                                    .a = a,
                                    .full_ease = easeInOutQuart,
                                    .back_time = b,
                                    .back_ease = easeOutQuart,
                                    .back_wait = c});
  }

 private:
  Seconds a = 2.55, b = 1.2, c = 1.45;
};

LEVEL_SCRIPT(Level_85)
