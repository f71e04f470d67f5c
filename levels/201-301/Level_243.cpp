// Level 243 (sliders, a shape of its own): two objects slide out to the sides and back, and a bomb
// slides on a beat of its own.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_243 : public LevelScript {
 public:
  Level_243() {
    const char* bomb = "mover3_Bomb";
    LevelDefinition& head = define(243, sliders::two_movers + bomb);
    const Names& movers = sliders::two_movers;
    // clang-format off
    head.routine("moversRoutine").cycle(2, {
        {"C1", {move_to(movers, {{2, 0}, {-2.22, 0}}, 0.85, 0, easeInOutSine)}, 0.85},
        {"C2", {move_to(movers, sliders::Level_243_movers_home, 0.85, 0, easeInOutSine)}, 0.85},
    });
    head.routine("moverBombRoutine").cycle(2, {
        {"C1", {move_to(bomb, sliders::Level_243_bomb_left, 0.75, 0, easeOutCubic)}, 1.3},
        {"C2", {move_to(bomb, sliders::Level_243_bomb_right, 0.75, 0, easeOutCubic)}, 1.3},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_243)
