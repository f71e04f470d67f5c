// Level 223 (spinner and arms): a spinner turns 540 degrees and back; two pairs of arms take turns,
// each making a whole turn in the sense of the spinner's current turn.
#include "levels/201-301/Level_223.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_223(LevelDefinition& head, const Level_223_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn("mover0", dir * -540, k.spin_time, 0, linear)}, k.spin_wait},
      {"C2", {turn("mover0", dir * 540, k.spin_time, 0, linear)}, k.spin_wait},
  });
  head.routine("moversRoutine")
      .opening(1, {
          {"O1", {}, 0.5},
      })
      .cycle(4, {
          {"C1 x2", {turn({"mover1", "mover4"}, dir * -180, k.arm_time, 0, easeInExpo)}, k.arm_wait},
          {"C3 x2", {turn({"mover2", "mover3"}, dir * 180, k.arm_time, 0, easeInExpo)}, k.arm_wait},
      });
}

class Level_223 : public LevelScript {
 public:
  Level_223() { scheme_of_Level_223(define(223, references_of_Level_223), {.spin_time = 7.5, .spin_wait = 8, .arm_time = 2, .arm_wait = 4}); }
};

LEVEL_SCRIPT(Level_223)
