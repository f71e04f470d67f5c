// Level 70 (sliders, a shape of its own): four objects gather towards the middle and burst out
// again with a bounce.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_70 : public LevelScript {
 public:
  Level_70() {
    LevelDefinition& head = define(70, {"mover1", "mover2", "mover3", "mover4"});
    const Names all = head.references();
    // clang-format off
    head.routine("rotate1Rutine").cycle(2, {
        {"C1", {move_to(all, {{-0.29, 2.1}, {0.29, 1.3}, {0.49, 2.36}, {-0.37, 0.25}}, 0.45, 0, linear)}, 0.95},
        {"C2", {move_to(all, sliders::Level_70_step_2, 0.45, 0, easeOutBounce)}, 1.25},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_70)
