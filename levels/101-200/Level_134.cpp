// Level 134 (rotor): three objects flip 220 degrees and kick back 80 without rest, fourteen times
// a cycle; the cycle nets 0.
#include "levels/101-200/Level_134.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_134(LevelDefinition& head, const Level_134_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps A = {
      {"C1", {turn(k.objects, k.long_a, k.long_time, 0, easeInCubic)}, k.long_wait},
      {"C2", {turn(k.objects, k.kick_a, k.kick_time, 0, easeOutCubic)}, k.kick_wait},
  };
  const Steps B = {
      {"C1", {turn(k.objects, k.long_b, k.long_time, 0, easeInCubic)}, k.long_wait},
      {"C2", {turn(k.objects, k.kick_b, k.kick_time, 0, easeOutCubic)}, k.kick_wait},
  };
  head.routine("rotateRutine").cycle(28, A + B + A + B + B + A + A + B + A + B + A + A + B + B);
}

class Level_134 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_134() {
    scheme_of_Level_134(define(134), {.objects = {"mover1", "mover2", "mover3"}, .dir_low = -1, .dir_high = 1,
                                      .long_a = dir * -220, .kick_a = dir * 80, .long_b = dir * 220, .kick_b = dir * -80,
                                      .long_time = a, .long_wait = a, .kick_time = b, .kick_wait = b});
  }

 private:
  Seconds a = 1.1, b = 0.435;
};

LEVEL_SCRIPT(Level_134)
