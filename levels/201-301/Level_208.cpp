// Level 208 (rotors, a shape of its own): two objects swing 120 degrees back and forth without
// rest, five swings of a cycle stretched to 1.55 times that; each cycle leaves them -0.55 x dir on.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_208 : public LevelScript {
 public:
  Level_208() {
    LevelDefinition& head = define(208, {"moverPit", "moverBan"});
    head.draw_dir(-120, 120);
    const Names both = head.references();
    const Row back = turn(both, -dir, a, 0, easeInOutSine), on = turn(both, dir, a, 0, easeInOutSine);
    const Row long_on = turn(both, dir * 1.55, a, 0, easeInOutSine);
    const Row long_back = turn(both, dir * -1.55, a, 0, easeInOutSine);
    // Two blocks of -dir, dir, -dir, 1.55 x dir, then three of -dir, dir, -1.55 x dir, dir.
    const Steps first = {{"C1", {back}, a}, {"C2", {on}, a}, {"C3", {back}, a}, {"C4", {long_on}, a}};
    const Steps second = {{"C1", {back}, a}, {"C2", {on}, a}, {"C3", {long_back}, a}, {"C4", {on}, a}};
    head.routine("rotateRutine").cycle(20, first + first + second + second + second);
  }

 private:
  Seconds a = 1.175;
};

LEVEL_SCRIPT(Level_208)
