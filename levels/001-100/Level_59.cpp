// Level 59 (wave rotors, a shape of its own): a row of four turns a third of a turn in every step,
// the leader at once and the followers one after another on a spring; per cycle every object turns
// by dir * -240.
#include "levels/families/wave_rotors.h"

using namespace steps;
using enum EaseType;

class Level_59 : public LevelScript {
 public:
  Level_59() {
    LevelDefinition& head = define(59, wave_rotors::row_of_four);
    head.draw_dir(-1, 1);
    // clang-format off
    const Steps step = {
        {"C1", {turn("mover1", dir * -120, a, 0, easeOutBounce),
                turn("mover2", dir * -120, b, 0.2, spring),
                turn("mover3", dir * -120, b, 0.3, spring),
                turn("mover4", dir * -120, b, 0.4, spring)}, c},
    };
    // clang-format on
    head.routine("SpeedBoostRoutine").cycle(8, in_sign_order(step, {plus * 2, minus, plus * 3, minus * 2}));
  }

 private:
  Seconds a = 1.2, b = 0.85, c = 1.95;
};

LEVEL_SCRIPT(Level_59)
