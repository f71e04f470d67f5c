// Level 83 (wave rotors, a shape of its own): a row of four turns a third of a turn in every step,
// the followers 0.3 to 0.6 s behind the leader; the cycle's turns add up to 0.
#include "levels/families/wave_rotors.h"

using namespace steps;
using enum EaseType;

class Level_83 : public LevelScript {
 public:
  Level_83() {
    LevelDefinition& head = define(83, wave_rotors::row_of_four);
    head.draw_dir(-120, 120);
    // clang-format off
    const Steps step = {
        {"C1", {turn("mover1", -dir, a, 0, easeOutBack),
                turn("mover2", -dir, b, 0.3, easeOutBack),
                turn("mover3", -dir, b, 0.45, easeOutBack),
                turn("mover4", -dir, b, 0.6, easeOutBack)}, c},
    };
    // clang-format on
    head.routine("SpeedBoostRoutine")
        .cycle(10, in_sign_order(step, {plus * 3, minus * 2, plus * 2, minus * 3}));
  }

 private:
  Seconds a = 1.2, b = 1, c = 2.05;
};

LEVEL_SCRIPT(Level_83)
