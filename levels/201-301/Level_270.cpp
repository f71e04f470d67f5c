// Level 270 (sliders): a stack of three drops one after another onto three heights and rises again
// together.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_270 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_270() {
    LevelDefinition& head = define(270);
    head.routine("mover1Routine").cycle(2, {
        {"C1", {move_to("mover1", {0, -0.9400002}, 0.5, 0, easeOutBounce),
                move_to("mover2", {0, -0.07000017}, 0.5, 0.5, easeOutBounce),
                move_to("mover3", {0, 0.83}, 0.5, 1, easeOutBounce)}, 1.65},
        {"C2", {move_to({"mover3", "mover2", "mover1"}, {{0, 3.7}, {0, 2.8}, {0, 1.9}}, 0.85, 0, easeOutExpo)}, 0.875},
    });
  }
};

LEVEL_SCRIPT(Level_270)
