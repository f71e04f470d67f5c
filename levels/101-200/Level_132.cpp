// Level 132 (hub and satellites): three satellites turn in a wave and the hub against them; each
// cycle leaves the satellites dir further on and the hub -dir.
#include "levels/101-200/Level_132.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_132(LevelDefinition& head, const Level_132_Scheme& k) {
  head.draw_dir(-120, 120);
  auto wave = [&k](const char* label, Angle satellites, Angle hub) {
    return Step(label, {turn("mover1", satellites, k.a, 0.1, easeOutBack), turn("mover2", satellites, k.a, 0.2, easeOutBack),
                        turn("mover3", satellites, k.a, 0.3, easeOutBack), turn("mover0", hub, k.b, 0.22, easeInExpo)}, k.c);
  };
  const Step back = wave("C1 x2", -dir, dir);
  const Step on = wave("C3", dir, -dir);
  head.routine("moverRoutine").cycle(7, {
      back,
      on,
      {"C4", back},
      {"C5 x3", on},
  });
}

class Level_132 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_132() { scheme_of_Level_132(define(132), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 0.9625, b = 1.225, c = 2.2;
};

LEVEL_SCRIPT(Level_132)
