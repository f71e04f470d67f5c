// Level 179 (hub and satellites): the hub and two satellites turn together, trading half and
// quarter turns, one and a half turns one way and back; the cycle nets 0.
#include "levels/101-200/Level_179.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_179(LevelDefinition& head, const Level_179_Scheme& k) {
  head.draw_dir(-1, 1);
  auto step = [&k](const char* label, float hub, float satellites) {
    return Step(label, {turn("moverMain", dir * hub, k.a, 0, easeInOutSine),
                        turn({"mover1", "mover2"}, dir * satellites, k.a, 0, easeInOutSine)}, k.b);
  };
  const Step first = step("C1", -180, -90), second = step("C2", -90, -180);
  const Step fifth = step("C5", 180, 90), sixth = step("C6", 90, 180);
  head.routine("rotate12Rutine").cycle(8, {
      first,
      second,
      {"C3", first},
      {"C4", second},
      fifth,
      sixth,
      {"C7", fifth},
      {"C8", sixth},
  });
}

class Level_179 : public LevelScript {
 public:
  Level_179() { scheme_of_Level_179(define(179, references_of_Level_179), {.a = a, .b = b}); }

 private:
  Seconds a = 1.15, b = 1.95;
};

LEVEL_SCRIPT(Level_179)
