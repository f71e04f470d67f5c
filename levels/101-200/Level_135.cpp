// Level 135 (hub and satellites): the hub and four satellites turn 135 degrees together, two of
// the satellites against the hub; each cycle leaves each a further 135 x dir one way or the other.
#include "levels/101-200/Level_135.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_135(LevelDefinition& head, const Level_135_Scheme& k) {
  head.draw_dir(-1, 1);
  auto form = [&k](const char* label, float hub) {
    return Step(label, {turn("mover0", dir * hub, k.a, 0, easeOutCubic), turn("mover1", dir * hub, k.a, 0, easeInExpo),
                        turn("mover2", dir * -hub, k.a, 0, easeInExpo), turn("mover3", dir * hub, k.a, 0, easeInExpo),
                        turn("mover4", dir * -hub, k.a, 0, easeInExpo)}, k.b);
  };
  // Form A turns the hub -135 x dir, form B 135 x dir.
  head.routine("rotateRutine").cycle(21, {
      form("C1 x2", -135),   // A
      form("C3 x3", 135),    // B
      form("C6", -135),      // A
      form("C7 x4", 135),    // B
      form("C11 x2", -135),  // A
      form("C13", 135),      // B
      form("C14", -135),     // A
      form("C15", 135),      // B
      form("C16 x4", -135),  // A
      form("C20 x2", 135),   // B
  });
}

class Level_135 : public LevelScript {
 public:
  Level_135() { scheme_of_Level_135(define(135, references_of_Level_135), {.a = a, .b = b}); }

 private:
  Seconds a = 1.25, b = 1.9;
};

LEVEL_SCRIPT(Level_135)
