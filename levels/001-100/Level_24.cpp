// Level 24 (sliders, a shape of its own): two objects swap heights, six times slowly with a bounce,
// then four times fast.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_24 : public LevelScript {
 public:
  Level_24() {
    LevelDefinition& head = define(24, sliders::two_movers);
    const Names& movers = sliders::two_movers;
    const Layout& low_high = sliders::Level_24_low_high;
    const Layout& high_low = sliders::trays_high_low;
    // clang-format off
    head.routine("mover_1Routine").cycle(10, {
        {"C1", {move_to(movers, low_high, 0.85, 0, easeOutBounce)}, 1.35},
        {"C2", {move_to(movers, high_low, 0.85, 0, easeOutBounce)}, 1.35},
        {"C3", {move_to(movers, low_high, 0.85, 0, easeOutBounce)}, 1.35},
        {"C4", {move_to(movers, high_low, 0.85, 0, easeOutBounce)}, 1.35},
        {"C5", {move_to(movers, low_high, 0.85, 0, easeOutBounce)}, 1.35},
        {"C6", {move_to(movers, high_low, 0.85, 0, easeOutBounce)}, 1.35},
        {"C7", {move_to(movers, low_high, 0.425, 0, easeOutSine)}, 0.425},
        {"C8", {move_to(movers, high_low, 0.425, 0, easeOutSine)}, 0.425},
        {"C9", {move_to(movers, low_high, 0.425, 0, easeOutSine)}, 0.425},
        {"C10", {move_to(movers, high_low, 0.425, 0, easeOutSine)}, 0.425},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_24)
