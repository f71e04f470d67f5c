// Level 90 (layout morph with recorded start positions): the layouts of Level 7 in its block order,
// with turns of two thirds of a turn, other times and a pause after each block.
#include "levels/001-100/Level_7.h"

using namespace steps;
using enum EaseType;

class Level_90 : public LevelScript {
 public:
  Level_90() {
    LevelDefinition& head = define(90, references_of_Level_7);
    head.record_start_positions(8);
    const Names& ring = Level_7_ring;
    const Steps X = {
        {"C1", {move_to(ring, Level_7_layout1, time_a, 0, easeInExpo)}, time_a},
        {"C2", {turn("mover0", -240, time_b, 0, easeOutSine)}, time_b},
        {"C3", {turn("mover0", 240, time_b, 0, easeInSine)}, time_b},
        {"C4", {move_to(ring, Level_7_start, time_a, 0, easeOutExpo)}, time_a},
        {"C5", {}, 0.1},
    };
    const Steps Y = {
        {"C6",  {move_to(ring, Level_7_layout2, time_a, 0, easeInExpo)}, time_a},
        {"C7",  {turn("mover0", 240, time_b, 0, easeOutSine)}, time_b},
        {"C8",  {turn("mover0", -240, time_b, 0, easeInSine)}, time_b},
        {"C9",  {move_to(ring, Level_7_start, time_a, 0, easeOutExpo)}, time_a},
        {"C10", {}, 0.1},
    };
    head.routine("rotateRutine").cycle(40, X + Y + X + Y + Y + X + X + Y);
  }

 private:
  Seconds time_a = 0.6, time_b = 0.95;
};

LEVEL_SCRIPT(Level_90)
