// Level 111 (layout morph): four objects jump between a layout A on a circle about (0, 1.65) and its
// mirror images B (about x = 0) and C (about y = 1.65) while the hub turns with each jump; hub steps
// turn a second object by half turns, and a long swing and a pause close the cycle.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_111 : public LevelScript {
 public:
  Level_111() {
    LevelDefinition& head = define(111, {"mover", "mover1", "mover2", "mover3", "mover4", "mover5"});
    // Layout A, one point per object mover1 ... mover4; B and C are its mirror images.
    const Point A1{0.3187556, 2.721632}, A2{-1.071632, 1.968756}, A3{1.071632, 1.331244},
        A4{-0.3187556, 0.5783681};
    const Point B1{-0.3187556, 2.721632}, B2{1.071632, 1.968756}, B3{-1.071632, 1.331244},
        B4{0.3187556, 0.5783681};
    const Point C1{0.3187556, 0.5783681}, C2{-1.071632, 1.331244}, C3{1.071632, 1.968756},
        C4{-0.3187556, 2.721632};
    const Names up = {"mover1", "mover2", "mover3", "mover4"};
    const Names down = {"mover4", "mover3", "mover2", "mover1"};
    const Row hub_on = turn("mover", 120, a, 0, easeInOutCubic);
    const Row hub_back = turn("mover", -120, a, 0, easeInOutCubic);
    const Row to_A = move_to(up, {A1, A2, A3, A4}, a, 0, easeInOutCubic);
    const Row to_B = move_to(up, {B1, B2, B3, B4}, a, 0, easeInOutCubic);
    const Row down_to_A = move_to(down, {A4, A3, A2, A1}, a, 0, easeInOutCubic);
    const Row down_to_C = move_to(down, {C4, C3, C2, C1}, a, 0, easeInOutCubic);
    const Row hub_step = turn("mover", -120, c, 0, easeInOutCubic);
    const Row half_turn = turn("mover5", 180, c, 0, easeInOutCubic);
    const Steps jumps = {
        {"C1",  {hub_on, to_A}, b},
        {"C2",  {hub_back, to_B}, b},
        {"C3",  {hub_on, to_A}, b},
        {"C4",  {hub_back, to_B}, b},
        {"C5",  {hub_step, half_turn}, d},
        {"C6",  {hub_on, down_to_A}, b},
        {"C7",  {hub_back, down_to_C}, b},
        {"C8",  {hub_on, down_to_A}, b},
        {"C9",  {hub_back, down_to_C}, b},
        {"C10", {hub_step, half_turn}, d},
    };
    const Steps close = {
        {"C21", {turn("mover", 240, e, 0, easeInOutCubic), turn("mover5", -360, e, 0, easeInOutCubic)}, f},
        {"C22", {turn("mover", -240, e, 0, easeInOutCubic), turn("mover5", 360, e, 0, easeInOutCubic)}, f},
        {"C23", {}, 0.15},
    };
    // C11-C20 as C1-C10.
    head.routine("moveRutine").cycle(23, jumps + jumps + close);
  }

 private:
  Seconds a = 0.825, b = 0.84, c = 1, d = 1.05, e = 1.75, f = 1.85;
};

LEVEL_SCRIPT(Level_111)
