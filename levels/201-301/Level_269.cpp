// Level 269 (spinner and arms, quarter-turn arms): the spinner and four arms of Level 166 on a
// short beat, with a bomb sliding under them in lock-step with the arms.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_269 : public LevelScript {
 public:
  Level_269() {
    using namespace spinner_and_arms;
    const char* bomb = "mover3_Bomb";
    LevelDefinition& head = define(269, quarter_turn_arms_references + bomb);
    quarter_turn_arms(
        head, {.dir_low = -135,
               .dir_high = 135,
               .spin1 = dir * -2.5,
               .spin2 = dir * 2.5,
               .spin_time = 5.1,
               .spin_wait = 5.6,
               .arm1 = -dir,
               .arm2 = dir,
               .arm_time = 0.8,
               .arm_ease = easeOutCubic,
               .arm_wait = 1.4});
    // clang-format off
    head.routine("moverBombRoutine").cycle(2, {
        {"C1", {move_to(bomb, Level_269_bomb_left, 0.8, 0, easeOutCubic)}, 1.4},
        {"C2", {move_to(bomb, Level_269_bomb_right, 0.8, 0, easeOutCubic)}, 1.4},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_269)
