// Level 201 (layout morph): the cross grows as the rectangle shrinks and back, with a full turn of
// both hubs between the jumps; every cycle ends as it began.
#include "levels/201-301/Level_201.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_201(LevelDefinition& head, const Level_201_Scheme& k) {
  head.draw_dir(-360, 360);
  const Names group = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4",
                       "moverPlum1",       "moverPlum2",       "moverPlum3",       "moverPlum4"};
  // The cross (moverBlackberry1 to 4), then the rectangle (moverPlum1 to 4).
  const Layout first = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8},
                        {1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
  const Layout second = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8},
                         {0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
  const Row to_first = move_to(group, first, k.a, 0, easeInOutSine);
  const Row to_second = move_to(group, second, k.a, 0, easeInOutSine);
  const Row hubs_on = form({turn("moverBlackberry", dir, k.c, 0, easeInOutSine), turn("moverPlum", -dir, k.c, 0, easeInOutSine)});
  const Row hubs_back = form({turn("moverBlackberry", -dir, k.c, 0, easeInOutSine), turn("moverPlum", dir, k.c, 0, easeInOutSine)});
  head.routine("moverAllRoutine").cycle(8, {
      {"C1", {to_first}, k.b},
      {"C2", {hubs_on}, k.d},
      {"C3", {to_second}, k.b},
      {"C4", {hubs_back}, k.d},
      {"C5", {to_first}, k.b},
      {"C6", {hubs_back}, k.d},
      {"C7", {to_second}, k.b},
      {"C8", {hubs_on}, k.d},
  });
}

class Level_201 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_201() { scheme_of_Level_201(define(201), Level_201_fields); }
};

LEVEL_SCRIPT(Level_201)
