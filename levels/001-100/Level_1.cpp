// Level 1 (sliders, a wave of its own): two rows of five move between two lines in opposition, each
// object 0.125 s after its neighbour: left to right in C1 and C2, right to left in C3 and C4.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_1 : public LevelScript {
 public:
  Level_1() {
    LevelDefinition& head = define(1, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover1_1",
                                       "mover2_1", "mover3_1", "mover4_1", "mover5_1"});
    // clang-format off
    const Steps left_to_right = {
        {"C1", {move_to("mover1", {-1.8, 2.1}, a, 0, easeInOutExpo),
                move_to("mover2", {-0.9, 2.1}, a, 0.125, easeInOutExpo),
                move_to("mover3", {0, 2.1}, a, 0.25, easeInOutExpo),
                move_to("mover4", {0.9, 2.1}, a, 0.375, easeInOutExpo),
                move_to("mover5", {1.8, 2.1}, a, 0.5, easeInOutExpo),
                move_to("mover1_1", {-1.8, 1.15}, a, 0, easeInOutExpo),
                move_to("mover2_1", {-0.9, 1.15}, a, 0.125, easeInOutExpo),
                move_to("mover3_1", {0, 1.15}, a, 0.25, easeInOutExpo),
                move_to("mover4_1", {0.9, 1.15}, a, 0.375, easeInOutExpo),
                move_to("mover5_1", {1.8, 1.15}, a, 0.5, easeInOutExpo)}, b},
        {"C2", {move_to("mover1", {-1.8, 3.7}, a, 0, easeInOutExpo),
                move_to("mover2", {-0.9, 3.7}, a, 0.125, easeInOutExpo),
                move_to("mover3", {0, 3.7}, a, 0.25, easeInOutExpo),
                move_to("mover4", {0.9, 3.7}, a, 0.375, easeInOutExpo),
                move_to("mover5", {1.8, 3.7}, a, 0.5, easeInOutExpo),
                move_to("mover1_1", {-1.8, -0.45}, a, 0, easeInOutExpo),
                move_to("mover2_1", {-0.9, -0.45}, a, 0.125, easeInOutExpo),
                move_to("mover3_1", {0, -0.45}, a, 0.25, easeInOutExpo),
                move_to("mover4_1", {0.9, -0.45}, a, 0.375, easeInOutExpo),
                move_to("mover5_1", {1.8, -0.45}, a, 0.5, easeInOutExpo)}, b},
    };
    // clang-format on
    // C3-C4: C1-C2 with each delay replaced by 0.5 minus that delay.
    const Steps right_to_left = with_delays(left_to_right, [](Seconds d) { return Seconds(0.5f - d.value); });
    head.routine("moversRoutine").cycle(4, left_to_right + right_to_left);
  }

 private:
  Seconds a = 1.25, b = 1.45;
};

LEVEL_SCRIPT(Level_1)
