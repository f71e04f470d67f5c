// Level 298 (rotors, a shape of its own): five objects turn a quarter turn together at a time, in
// runs of one to four turns of each sense; each cycle leaves them -2 x dir on.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_298 : public LevelScript {
 public:
  Level_298() {
    LevelDefinition& head = define(298, {"mover0", "mover1", "mover2", "mover3", "mover4"});
    head.draw_dir(-90, 90);
    const Names all = {"mover0", "mover1", "mover3", "mover2", "mover4"};
    const Row back = turn(all, -dir, a, 0, easeInExpo), on = turn(all, dir, a, 0, easeInExpo);
    // clang-format off
    head.routine("rotate1Rutine").cycle(18, {
        {"C1 x3", {back}, b},
        {"C4 x2", {on}, b},
        {"C6 x2", {back}, b},
        {"C8 x4", {on}, b},
        {"C12 x2", {back}, b},
        {"C14", {on}, b},
        {"C15 x3", {back}, b},
        {"C18", {on}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.3, b = 1.34;
};

LEVEL_SCRIPT(Level_298)
