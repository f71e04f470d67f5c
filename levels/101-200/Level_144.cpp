// Level 144 (rotor): one object winds up a third of a turn and swings a whole turn the other way,
// nine times a cycle; each cycle leaves it 240 x dir further on.
#include "levels/101-200/Level_144.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_144(LevelDefinition& head, const Level_144_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps P = {
      {"C1", {turn(k.objects, k.wind_p, k.a, 0, k.wind_ease)}, k.b},
      {"C2", {turn(k.objects, k.long_p, k.c, 0, k.long_ease)}, k.d},
  };
  const Steps Q = {
      {"C1", {turn(k.objects, k.wind_q, k.a, 0, k.wind_ease)}, k.b},
      {"C2", {turn(k.objects, k.long_q, k.c, 0, k.long_ease)}, k.d},
  };
  head.routine("rotateRutine").cycle(18, P + Q + Q + P + Q + Q + P + P + Q);
}

class Level_144 : public LevelScript {
 public:
  Reference mover{this, "mover"};

  Level_144() {
    scheme_of_Level_144(define(144), {.objects = "mover", .dir_low = -1, .dir_high = 1, .wind_p = dir * 120,
                                      .long_p = dir * -360, .wind_q = dir * -120, .long_q = dir * 360,
                                      .wind_ease = easeInExpo, .long_ease = easeOutSine, .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.8, b = 1.05, c = 1.3, d = 1.55;
};

LEVEL_SCRIPT(Level_144)
