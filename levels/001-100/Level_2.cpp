// Level 2 (sliders, a shape of its own): two objects part to either side and meet again at the
// origin.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_2 : public LevelScript {
 public:
  Level_2() {
    LevelDefinition& head = define(2, sliders::two_movers);
    const Names& movers = sliders::two_movers;
    // clang-format off
    head.routine("moversRoutine").cycle(2, {
        {"C1", {move_to(movers, {{1.4, 0}, {-1.4, 0}}, 0.95, 0, easeInOutSine)}, 1.35},
        {"C2", {move_to(movers, {{0, 0}, {0, 0}}, 0.95, 0, easeInOutSine)}, 1.35},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_2)
