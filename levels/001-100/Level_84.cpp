// Level 84 (corner walkers, on the grid's outer square): a centre and its bomb turn by -90 or 90 a little
// after each step begins, while four walkers, each in a routine of its own, step round a square;
// the centre turns by -360 per cycle.
#include "levels/families/corner_walkers.h"

using namespace steps;
using enum EaseType;

class Level_84 : public LevelScript {
 public:
  Level_84() {
    using namespace corner_walkers;
    using namespace corner_walkers::outer_square;
    const Names centre = {"mover1", "moverBomb"};
    LevelDefinition& head = define(84, centre + grid_outer_walkers);
    // clang-format off
    head.routine("mover1Routine").cycle(16, {
        {"C1 x4",  {turn(centre, -90, a, 0.15, easeInExpo)}, b},
        {"C5 x2",  {turn(centre, 90, a, 0.15, easeInExpo)}, b},
        {"C7 x2",  {turn(centre, -90, a, 0.15, easeInExpo)}, b},
        {"C9",     {turn(centre, 90, a, 0.15, easeInExpo)}, b},
        {"C10",    {turn(centre, -90, a, 0.15, easeInExpo)}, b},
        {"C11",    {turn(centre, 90, a, 0.15, easeInExpo)}, b},
        {"C12",    {turn(centre, -90, a, 0.15, easeInExpo)}, b},
        {"C13",    {turn(centre, 90, a, 0.15, easeInExpo)}, b},
        {"C14 x2", {turn(centre, -90, a, 0.15, easeInExpo)}, b},
        {"C16",    {turn(centre, 90, a, 0.15, easeInExpo)}, b},
    });
    // clang-format on
    // The corners are those of Level 74's outer square, and mover2 walks as its mover2 does.
    const Steps walk = outer_walk(a, b, easeInExpo);
    head.routine("mover2Routine").cycle(16, walk);
    head.routine("mover3Routine").cycle(16, walk_on(walk, "mover2", "mover3", clockwise, 1));
    head.routine("mover4Routine").cycle(16, walk_on(walk, "mover2", "mover4", clockwise, 2));
    head.routine("mover5Routine").cycle(16, walk_on(walk, "mover2", "mover5", clockwise, 3));
  }

 private:
  Seconds a = 0.8, b = 1.25;
};

LEVEL_SCRIPT(Level_84)
