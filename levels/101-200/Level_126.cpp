// Level 126 (layout morph): eight objects jump onto an octagon about (0, 1.8) (layout X) or onto the
// opposite points (layout Y), the hub swings by 240 and back, and the eight return to where they
// stood when the level started; the blocks run X, Y, X, Y, Y, X, X, Y.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_126 : public LevelScript {
 public:
  Level_126() {
    LevelDefinition& head = define(126, {"mover0", "mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
                                         "mover7", "mover8"});
    head.record_start_positions(8);
    const Names eight = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"};
    // The octagon's points, mover1's at 22.5 degrees and each further one 45 degrees on in the
    // negative sense, as stored (P3 and P4 differ in the seventh decimal).
    const Point P1{1.293431, 2.335757}, P2{1.293431, 1.264243}, P3{0.5357569, 0.5065688},
        P4{-0.5357568, 0.5065682}, P5{-1.293431, 1.264243}, P6{-1.293431, 2.335757},
        P7{-0.5357568, 3.093431}, P8{0.5357568, 3.093431};
    const Layout X = {P1, P2, P3, P4, P5, P6, P7, P8};
    const Layout Y = {P5, P6, P7, P8, P1, P2, P3, P4};
    const Layout start = {mover1StartPosition, mover2StartPosition, mover3StartPosition, mover4StartPosition,
                          mover5StartPosition, mover6StartPosition, mover7StartPosition, mover8StartPosition};
    const Row back_to_start = move_to(eight, start, time_a, 0, easeOutExpo);
    const Steps block_X = {
        {"C1", {move_to(eight, X, time_a, 0, easeInExpo)}, time_a},
        {"C2", {turn("mover0", -240, time_b, 0, easeOutSine)}, time_b},
        {"C3", {turn("mover0", 240, time_b, 0, easeInSine)}, time_b},
        {"C4", {back_to_start}, time_a},
        {"C5", {}, 0.01},
    };
    const Steps block_Y = {
        {"C6", {move_to(eight, Y, time_a, 0, easeInExpo)}, time_a},
        {"C7", {turn("mover0", 240, time_b, 0, easeOutSine)}, time_b},
        {"C8", {turn("mover0", -240, time_b, 0, easeInSine)}, time_b},
        {"C9", {back_to_start}, time_a},
        {"C10", {}, 0.01},
    };
    head.routine("rotateRutine")
        .cycle(40, block_X + block_Y + block_X + block_Y + block_Y + block_X + block_X + block_Y);
  }

 private:
  Seconds time_a = 0.72, time_b = 1.14;
};

LEVEL_SCRIPT(Level_126)
