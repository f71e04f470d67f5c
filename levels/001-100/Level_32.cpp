// Level 32 (rotor): two objects turn together by a short turn and a long turn back, nine times a cycle.
#include "levels/001-100/Level_32.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_32(LevelDefinition& head, const Level_32_Scheme& k) {
  head.draw_dir(k.low, k.high);
  const Row short_on = turn(k.objects, k.short_on, k.a, 0, easeInExpo);
  const Row short_back = turn(k.objects, k.short_back, k.a, 0, easeInExpo);
  const Row full_back = turn(k.objects, k.full_back, k.c, 0, easeOutSine);
  const Row full_on = turn(k.objects, k.full_on, k.c, 0, easeOutSine);
  head.routine("rotateRutine").cycle(18, {
      {"C1", {short_on}, k.b},     {"C2", {full_back}, k.d},
      {"C3", {short_back}, k.b},   {"C4", {full_on}, k.d},
      {"C5", {short_back}, k.b},   {"C6", {full_on}, k.d},
      {"C7", {short_on}, k.b},     {"C8", {full_back}, k.d},
      {"C9", {short_back}, k.b},   {"C10", {full_on}, k.d},
      {"C11", {short_back}, k.b},  {"C12", {full_on}, k.d},
      {"C13", {short_on}, k.b},    {"C14", {full_back}, k.d},
      {"C15", {short_on}, k.b},    {"C16", {full_back}, k.d},
      {"C17", {short_back}, k.b},  {"C18", {full_on}, k.d},
  });
}

class Level_32 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_32() {
    scheme_of_Level_32(define(32), {.objects = {"mover1", "mover2"}, .low = 300, .high = -300,
                                    .short_on = dir / 3, .short_back = dir / -3, .full_back = -dir, .full_on = dir,
                                    .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.85, b = 1.05, c = 1.3, d = 1.75;
};

LEVEL_SCRIPT(Level_32)
