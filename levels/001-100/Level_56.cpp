// Level 56 (counter-rotors): five objects rock in alternation between plus and minus half of dir.
#include "levels/001-100/Level_56.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_56(LevelDefinition& head, const Level_56_Scheme& k) {
  head.draw_dir(-51, 51);
  const Names odd = {"mover1", "mover3", "mover5"};
  const Names even = {"mover2", "mover4"};
  head.routine("moveBombRutine")
      .opening(1, {
          {"O1", {turn(odd, dir * 0.5, k.a / 1.25, 0, easeInOutCubic), turn(even, dir * -0.5, k.a / 1.25, 0, easeInOutCubic)},
           k.b / 1.25},
      })
      .cycle(2, {
          {"C1", {turn(odd, -dir, k.a, 0, easeInOutCubic), turn(even, dir, k.a, 0, easeInOutCubic)}, k.b},
          {"C2", {turn(odd, dir, k.a, 0, easeInOutCubic), turn(even, -dir, k.a, 0, easeInOutCubic)}, k.b},
      });
}

class Level_56 : public LevelScript {
 public:
  Level_56() { scheme_of_Level_56(define(56, references_of_Level_56), {.a = a, .b = b}); }

 private:
  Seconds a = 0.95, b = 0.975;
};

LEVEL_SCRIPT(Level_56)
