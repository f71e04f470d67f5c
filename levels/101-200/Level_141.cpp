// Level 141 (counter-rotor): three rings turn half turns and long spins, the outer two against
// each other; each cycle leaves the inner ring a third of a turn further on.
#include "levels/101-200/Level_141.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_141(LevelDefinition& head, const Level_141_Scheme& k) {
  head.draw_dir(-1, 1);
  // One step of the three rings: moverGr, moverBl and moverIn by these multiples of dir.
  auto rings = [](const char* label, float gr, float bl, float in, Seconds time, EaseType ease, Seconds wait) {
    return Step(label, {turn("moverGr", dir * gr, time, 0, ease), turn("moverBl", dir * bl, time, 0, ease),
                        turn("moverIn", dir * in, time, 0, ease)}, wait);
  };
  const Step back = rings("C1", -180, 180, -180, k.a, spring, k.b);
  const Step on = rings("C2", 180, -180, 180, k.a, spring, k.b);
  const Step spin_back = rings("C5", -540, 540, -900, k.c, easeOutSine, k.d);
  const Step spin_on = rings("C10", 660, -660, 1020, k.c, easeOutSine, k.d);
  const Step third_back = rings("C13", -120, 120, -240, k.a, spring, k.b);
  head.routine("rotateRutine").cycle(20, {
      back,
      on,
      {"C3", back},
      {"C4", on},
      spin_back,
      {"C6", on},
      {"C7", back},
      {"C8", on},
      {"C9", back},
      spin_on,
      {"C11", on},
      {"C12", back},
      third_back,
      {"C14", on},
      {"C15", spin_back},
      {"C16", back},
      {"C17 x2", on},
      {"C19", third_back},
      {"C20", spin_on},
  });
}

class Level_141 : public LevelScript {
 public:
  Level_141() { scheme_of_Level_141(define(141, references_of_Level_141), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 1.65, b = 2, c = 2.75, d = 3.15;
};

LEVEL_SCRIPT(Level_141)
