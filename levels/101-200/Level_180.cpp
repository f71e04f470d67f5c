// Level 180 (counter-rotor): two objects turn against each other by half and three-quarter turns
// on a spring, each turn undone by the next; the cycle nets 0.
#include "levels/101-200/Level_180.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_180(LevelDefinition& head, const Level_180_Scheme& k) {
  head.draw_dir(-1, 1);
  // mover1 by m1 x dir, mover2 by the opposite.
  auto half = [&k](const char* label, float m1) {
    return Step(label, {turn("mover1", dir * m1, k.a, 0, spring), turn("mover2", dir * -m1, k.a, 0, spring)}, k.b);
  };
  auto three_quarter = [&k](const char* label, float m1) {
    return Step(label, {turn("mover1", dir * m1, k.c, 0, spring), turn("mover2", dir * -m1, k.c, 0, spring)}, k.d);
  };
  head.routine("moverRoutine").cycle(24, {
      half("C1", -180),  half("C2", 180),  three_quarter("C3", -270),  three_quarter("C4", 270),
      half("C5", 180),   half("C6", -180), three_quarter("C7", 270),   three_quarter("C8", -270),
      half("C9", -180),  half("C10", 180), three_quarter("C11", -270), three_quarter("C12", 270),
      half("C13", -180), half("C14", 180), three_quarter("C15", -270), three_quarter("C16", 270),
      half("C17", 180),  half("C18", -180), three_quarter("C19", 270), three_quarter("C20", -270),
      half("C21", 180),  half("C22", -180), three_quarter("C23", 270), three_quarter("C24", -270),
  });
}

class Level_180 : public LevelScript {
 public:
  Level_180() { scheme_of_Level_180(define(180, references_of_Level_180), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 1.8, b = 2.6, c = 2.7, d = 3.5;
};

LEVEL_SCRIPT(Level_180)
