// Level 134 (rotor): three objects flip 220 degrees and kick back 80 without rest, fourteen times
// a cycle; the cycle nets 0.
#include "levels/101-200/Level_134.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_134(LevelDefinition& head, const Level_134_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  const Steps A = {
      {"C1", {turn(k.objects, k.long_turn, k.long_time, 0, easeInCubic)}, k.long_wait},
      {"C2", {turn(k.objects, k.kick, k.kick_time, 0, easeOutCubic)}, k.kick_wait},
  };
  // A B A B B A A B A B A A B B, B being A mirrored.
  head.routine("rotateRutine")
      .cycle(28, in_sign_order(A, {plus, minus, plus, minus * 2, plus * 2, minus, plus, minus, plus * 2, minus * 2}));
}

class Level_134 : public LevelScript {
 public:
  Level_134() {
    scheme_of_Level_134(define(134, references_of_Level_134), {.objects = {"mover1", "mover2", "mover3"}, .dir_low = -1, .dir_high = 1,
                                      .long_turn = dir * -220, .kick = dir * 80,
                                      .long_time = a, .long_wait = a, .kick_time = b, .kick_wait = b});
  }

 private:
  Seconds a = 1.1, b = 0.435;
};

LEVEL_SCRIPT(Level_134)
