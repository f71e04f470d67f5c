// Level 7 (layout morph with recorded start positions): the eight leave their start positions for a
// ring or its opposite, the hub turns half a turn and back, and the eight return.
#include "levels/001-100/Level_7.h"

using namespace steps;
using enum EaseType;

class Level_7 : public LevelScript {
 public:
  Level_7() {
    LevelDefinition& head = define(7, references_of_Level_7);
    head.record_start_positions(8);
    const Names& ring = Level_7_ring;
    const Steps X = {
        {"C1", {move_to(ring, Level_7_layout1, time_a, 0, easeInExpo)}, time_a},
        {"C2", {turn("mover0", -180, time_b, 0, easeOutSine)}, time_b},
        {"C3", {turn("mover0", 180, time_b, 0, easeInSine)}, time_b},
        {"C4", {move_to(ring, Level_7_start, time_a, 0, easeOutExpo)}, time_a},
    };
    const Steps Y = {
        {"C5", {move_to(ring, Level_7_layout2, time_a, 0, easeInExpo)}, time_a},
        {"C6", {turn("mover0", 180, time_b, 0, easeOutSine)}, time_b},
        {"C7", {turn("mover0", -180, time_b, 0, easeInSine)}, time_b},
        {"C8", {move_to(ring, Level_7_start, time_a, 0, easeOutExpo)}, time_a},
    };
    head.routine("rotateRutine").cycle(32, X + Y + X + Y + Y + X + X + Y);
  }

 private:
  Seconds time_a = 1, time_b = 1;
};

LEVEL_SCRIPT(Level_7)
