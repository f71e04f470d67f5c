// Level 262 (counter-rotors, trio): the trio of Level 175 with other numbers, beside a bomb that
// moves up and down without rest on a beat of its own.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_262 : public LevelScript {
 public:
  Level_262() {
    using namespace counter_rotors;
    const char* bomb = "moverBomb";
    LevelDefinition& head = define(262, trio_references + bomb);
    trio(head, {.dir_low = -180,
                .dir_high = 180,
                .out_time = 1.15,
                .out_2_2 = dir * 0.75,
                .back_2_2 = dir / -2.5,
                .pause = 0.35});
    // clang-format off
    head.routine("moverBombRoutine").cycle(2, {
        {"C1", {move_to(bomb, Level_262_bomb_low, 2.5, 0, easeInOutSine)}, 2.5},
        {"C2", {move_to(bomb, Level_262_bomb_high, 2.5, 0, easeInOutSine)}, 2.5},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_262)
