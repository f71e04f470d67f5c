// Level 145 (counter-rotor): two objects swing against each other, swing and counter-swing without
// rest; the cycle nets 0.
#include "levels/101-200/Level_145.h"

using namespace steps;
using enum EaseType;

void rotateRutine_of_Level_145(LevelDefinition& head, const Level_145_Scheme& k) {
  auto swing = [&k](const char* label, float first) {
    return Step(label, {turn(k.first, dir * first, k.a, 0, easeInCubic), turn(k.second, dir * -first, k.a, 0, easeInCubic)}, k.a);
  };
  auto counter = [&k](const char* label, float first) {
    return Step(label, {turn(k.first, dir * first, k.b, 0, easeOutCubic), turn(k.second, dir * -first, k.b, 0, easeOutCubic)}, k.b);
  };
  head.routine("rotateRutine").cycle(28, {
      swing("C1", -155),  counter("C2", 90),   swing("C3", 155),   counter("C4", -90),
      swing("C5", -155),  counter("C6", 90),   swing("C7", 155),   counter("C8", -90),
      swing("C9", 155),   counter("C10", -90), swing("C11", -155), counter("C12", 90),
      swing("C13", -155), counter("C14", 90),  swing("C15", 155),  counter("C16", -90),
      swing("C17", -155), counter("C18", 90),  swing("C19", 155),  counter("C20", -90),
      swing("C21", -155), counter("C22", 90),  swing("C23", -155), counter("C24", 90),
      swing("C25", 155),  counter("C26", -90), swing("C27", 155),  counter("C28", -90),
  });
}

class Level_145 : public LevelScript {
 public:
  Level_145() {
    LevelDefinition& head = define(145, {"mover1", "mover2"});
    head.draw_dir(-1, 1);
    rotateRutine_of_Level_145(head, {.first = "mover1", .second = "mover2", .a = a, .b = b});
  }

 private:
  Seconds a = 1.05, b = 0.88;
};

LEVEL_SCRIPT(Level_145)
