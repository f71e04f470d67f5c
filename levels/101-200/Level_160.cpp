// Level 160 (hub and satellites): the hub turns with one pair of satellites at a time, by half
// their angle, one turn out, two back, two out and one back; the cycle nets 0.
#include "levels/101-200/Level_160.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_160(LevelDefinition& head, const Level_160_Scheme& k) {
  head.draw_dir(-180, 180);
  auto step = [&k](const char* label, Angle hub, const Names& pair, Angle angle) {
    return Step(label, {turn("mover0", hub, k.a, 0, easeInExpo), turn(pair, angle, k.a, 0, easeInExpo)}, k.b);
  };
  const Names odd = {"mover1", "mover3"}, even = {"mover2", "mover4"};
  // Two steps of the negative sense: the hub with mover1 and mover3, then with mover2 and mover4.
  const Steps back = {step("C1", dir * -0.5, odd, -dir), step("C2", dir * -0.5, even, -dir)};
  // Negative in steps 1-4 and 13-20, positive in steps 5-12 and 21-24.
  head.routine("rotate1Rutine").cycle(24, in_sign_order(back, {plus * 2, minus * 4, plus * 4, minus * 2}));
}

class Level_160 : public LevelScript {
 public:
  Level_160() { scheme_of_Level_160(define(160, references_of_Level_160), {.a = a, .b = b}); }

 private:
  Seconds a = 1.15, b = 1.35;
};

LEVEL_SCRIPT(Level_160)
