// Level 151 (hub and satellites): four satellites and their hub take turns; the satellites come
// back every cycle, the hub every second cycle.
#include "levels/101-200/Level_151.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_151(LevelDefinition& head, const Level_151_Scheme& k) {
  head.draw_dir(-90, 90);
  auto satellites = [&k](const char* label, Angle one_three, Angle two_four) {
    return Step(label, {turn("mover1", one_three, k.a, 0, easeInExpo), turn("mover2", two_four, k.a, 0, easeInExpo),
                        turn("mover3", one_three, k.a, 0, easeInExpo), turn("mover4", two_four, k.a, 0, easeInExpo)}, k.b);
  };
  auto hub = [&k](const char* label, Angle angle) { return Step(label, {turn("mover0", angle, k.c, 0, easeOutBack)}, k.d); };
  head.routine("moversRoutine").cycle(16, {
      satellites("C1", dir, -dir),   hub("C2", -dir),
      satellites("C3", dir, -dir),   hub("C4", dir),
      satellites("C5", dir, -dir),   hub("C6", dir),
      satellites("C7", dir, -dir),   hub("C8", -dir),
      satellites("C9", -dir, dir),   hub("C10", -dir),
      satellites("C11", -dir, dir),  hub("C12", dir),
      satellites("C13", -dir, dir),  hub("C14", dir),
      satellites("C15", -dir, dir),  hub("C16", dir),
  });
}

class Level_151 : public LevelScript {
 public:
  Level_151() { scheme_of_Level_151(define(151, references_of_Level_151), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 0.75, b = 0.8, c = 1.1, d = 1.35;
};

LEVEL_SCRIPT(Level_151)
