// Level 144 (rotor): one object winds up a third of a turn and swings a whole turn the other way,
// nine times a cycle; each cycle leaves it 240 x dir further on.
#include "levels/101-200/Level_144.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_144(LevelDefinition& head, const Level_144_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps P = {
      {"C1", {turn(k.objects, k.wind, k.a, 0, k.wind_ease)}, k.b},
      {"C2", {turn(k.objects, k.long_turn, k.c, 0, k.long_ease)}, k.d},
  };
  // P Q Q P Q Q P P Q, Q being P mirrored.
  head.routine("rotateRutine").cycle(18, in_sign_order(P, {plus, minus * 2, plus, minus * 2, plus * 2, minus}));
}

class Level_144 : public LevelScript {
 public:
  Level_144() {
    scheme_of_Level_144(define(144, {"mover"}), {.objects = "mover", .dir_low = -1, .dir_high = 1, .wind = dir * 120, .long_turn = dir * -360,
                                      .wind_ease = easeInExpo, .long_ease = easeOutSine, .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.8, b = 1.05, c = 1.3, d = 1.55;
};

LEVEL_SCRIPT(Level_144)
