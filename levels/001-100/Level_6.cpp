// Level 6 (layout morph): four objects jump between a layout and its two mirror images while the
// hub turns a third of a turn with each jump.
#include "levels/001-100/Level_6.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_6(LevelDefinition& head, const Level_6_Scheme& k) {
  const Names group = {"mover1", "mover2", "mover3", "mover4"};
  const Layout layout1 = {{0.3187556, 2.721632}, {-1.071632, 1.968756}, {1.071632, 1.331244}, {-0.3187556, 0.5783681}};
  const Layout layout2 = {{-0.3187556, 2.721632}, {1.071632, 1.968756}, {-1.071632, 1.331244}, {0.3187556, 0.5783681}};
  const Layout layout3 = {{0.3187556, 0.5783681}, {-1.071632, 1.331244}, {1.071632, 1.968756}, {-0.3187556, 2.721632}};
  const Row to_1 = form({turn("mover", 120, k.a, 0, easeInOutCubic), move_to(group, layout1, k.a, 0, easeInOutCubic)});
  const Row to_2 = form({turn("mover", -120, k.a, 0, easeInOutCubic), move_to(group, layout2, k.a, 0, easeInOutCubic)});
  const Row to_3 = form({turn("mover", -120, k.a, 0, easeInOutCubic), move_to(group, layout3, k.a, 0, easeInOutCubic)});
  const Row half = form({turn("mover", -120, 1.1, 0, easeInOutCubic), turn("mover5", 180, 1.1, 0, easeInOutCubic)});
  const Steps ten = {
      {"C1",  {to_1}, k.b},
      {"C2",  {to_2}, k.b},
      {"C3",  {to_1}, k.b},
      {"C4",  {to_2}, k.b},
      {"C5",  {half}, 1.15},
      {"C6",  {to_1}, k.b},
      {"C7",  {to_3}, k.b},
      {"C8",  {to_1}, k.b},
      {"C9",  {to_3}, k.b},
      {"C10", {half}, 1.15},
  };
  const Steps end = {
      {"C21", {turn("mover", 240, 1.9, 0, easeInOutCubic), turn("mover5", -360, 1.9, 0, easeInOutCubic)}, 1.95},
      {"C22", {turn("mover", -240, 1.9, 0, easeInOutCubic), turn("mover5", 360, 1.9, 0, easeInOutCubic)}, 1.95},
      {"C23", {}, 0.3},
  };
  head.routine("moveRutine").cycle(23, ten + ten + end);
}

class Level_6 : public LevelScript {
 public:
  Level_6() { scheme_of_Level_6(define(6, references_of_Level_6), {.a = a, .b = b}); }

 private:
  Seconds a = 0.95, b = 1;
};

LEVEL_SCRIPT(Level_6)
