// Level 13 (rotor): one object swings by 440 and kicks back a quarter turn; the cycle's turns add up to 0.
#include "levels/001-100/Level_13.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_13(LevelDefinition& head, const Level_13_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("rotateRutine").cycle(12, {
      {"C1", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C2", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C3", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C4", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
      {"C5", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C6", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
      {"C7", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C8", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C9", {turn("mover", dir * 440, k.a, 0, k.long_ease)}, k.b},
      {"C10", {turn("mover", dir * -90, k.c, 0, easeOutQuart)}, k.d},
      {"C11", {turn("mover", dir * -440, k.a, 0, k.long_ease)}, k.b},
      {"C12", {turn("mover", dir * 90, k.c, 0, easeOutQuart)}, k.d},
  });
}

class Level_13 : public LevelScript {
 public:
  Level_13() { scheme_of_Level_13(define(13, references_of_Level_13), {.a = a, .b = b, .long_ease = EaseType::easeInOutSine, .c = c, .d = d}); }

 private:
  Seconds a = 3, b = 3.05, c = 1, d = 2;
};

LEVEL_SCRIPT(Level_13)
