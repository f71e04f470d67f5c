// Level 125 (layout morph): four blackberries and four plums trade places between an inner and an
// outer ring; between the jumps the two hubs make one full turn each, in opposite senses.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_125 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_125() {
    LevelDefinition& head = define(125);
    head.draw_dir(-360, 360);
    const Names ring = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4",
                        "moverPlum1",       "moverPlum2",       "moverPlum3",       "moverPlum4"};
    // P: the blackberries on the inner points, the plums on the outer rectangle; Q: the other way.
    const Layout P = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}, {1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
    const Layout Q = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}, {0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
    const Row to_P = move_to(ring, P, a, 0, easeInOutSine), to_Q = move_to(ring, Q, a, 0, easeInOutSine);
    const Row berry_on = turn("moverBlackberry", dir, c, 0, easeInOutSine);
    const Row berry_back = turn("moverBlackberry", -dir, c, 0, easeInOutSine);
    const Row plum_on = turn("moverPlum", dir, c, 0, easeInOutSine), plum_back = turn("moverPlum", -dir, c, 0, easeInOutSine);
    head.routine("moverAllRoutine").cycle(8, {
        {"C1", {to_P}, b},
        {"C2", {berry_on, plum_back}, d},
        {"C3", {to_Q}, b},
        {"C4", {berry_back, plum_on}, d},
        {"C5", {to_P}, b},
        {"C6", {berry_back, plum_on}, d},
        {"C7", {to_Q}, b},
        {"C8", {berry_on, plum_back}, d},
    });
  }

 private:
  Seconds a = 0.35, b = 0.375, c = 1.85, d = 1.9;
};

LEVEL_SCRIPT(Level_125)
