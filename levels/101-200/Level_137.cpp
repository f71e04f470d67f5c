// Level 137 (rotor): one object makes long turns of 515, 535 and 505 degrees with short turns
// back, first one way, then the other; the cycle nets 0.
#include "levels/101-200/Level_137.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_137(LevelDefinition& head, const Level_137_Scheme& k) {
  head.draw_dir(-1, 1);
  auto long_turn = [&k](float times_dir) { return Row(turn(k.objects, dir * times_dir, k.a, 0, easeInOutSine)); };
  auto short_turn = [&k](float times_dir) { return Row(turn(k.objects, dir * times_dir, k.c, 0, easeOutBack)); };
  head.routine("rotateRutine").cycle(12, {
      {"C1", {long_turn(-515)}, k.b}, {"C2", {short_turn(120)}, k.d},
      {"C3", {long_turn(-535)}, k.b}, {"C4", {short_turn(120)}, k.d},
      {"C5", {long_turn(-505)}, k.b}, {"C6", {short_turn(120)}, k.d},
      {"C7", {long_turn(515)}, k.b},  {"C8", {short_turn(-120)}, k.d},
      {"C9", {long_turn(535)}, k.b},  {"C10", {short_turn(-120)}, k.d},
      {"C11", {long_turn(505)}, k.b}, {"C12", {short_turn(-120)}, k.d},
  });
}

class Level_137 : public LevelScript {
 public:
  Level_137() { scheme_of_Level_137(define(137, {"mover"}), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 3.5, b = 3.55, c = 0.95, d = 1.6;
};

LEVEL_SCRIPT(Level_137)
