// Level 157 (layout morph): a cross and a rectangle of four objects each swap between a small and
// a wide layout; between the jumps their hubs each make a whole turn, in opposite senses.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_157 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_157() {
    LevelDefinition& head = define(157);
    head.draw_dir(-360, 360);
    const Names berries = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4"};
    const Names plums = {"moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};
    const Layout small_cross = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
    const Layout wide_rectangle = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
    const Layout wide_cross = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}};
    const Layout small_rectangle = {{0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
    const Step first = {"C1", {move_to(berries, small_cross, a, 0, easeInOutSine),
                               move_to(plums, wide_rectangle, a, 0, easeInOutSine)}, b};
    const Step second = {"C3", {move_to(berries, wide_cross, a, 0, easeInOutSine),
                                move_to(plums, small_rectangle, a, 0, easeInOutSine)}, b};
    const Row berry_on = turn("moverBlackberry", dir, c, 0, easeInOutSine);
    const Row berry_back = turn("moverBlackberry", -dir, c, 0, easeInOutSine);
    const Row plum_on = turn("moverPlum", dir, c, 0, easeInOutSine);
    const Row plum_back = turn("moverPlum", -dir, c, 0, easeInOutSine);
    head.routine("moverAllRoutine").cycle(8, {
        first,
        {"C2", {berry_on, plum_back}, d},
        second,
        {"C4", {berry_back, plum_on}, d},
        {"C5", first},
        {"C6", {berry_back, plum_on}, d},
        {"C7", second},
        {"C8", {berry_on, plum_back}, d},
    });
  }

 private:
  Seconds a = 0.35, b = 0.375, c = 1.85, d = 1.9;
};

LEVEL_SCRIPT(Level_157)
