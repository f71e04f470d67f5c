// Level 176 (spinner and arms): a spinner turns 630 degrees and back at constant speed; two arms
// follow a second behind, a whole turn each way in half turns.
#include "levels/101-200/Level_176.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_176(LevelDefinition& head, const Level_176_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn("mover0", dir * -630, 9, 0, linear)}, k.spin_wait},
      {"C2", {turn("mover0", dir * 630, 9, 0, linear)}, k.spin_wait},
  });
  head.routine("moversRoutine")
      .opening(1, {
          {"O1", {}, 1},
      })
      .cycle(4, {
          {"C1 x2", {turn({"mover4", "mover2"}, dir * -180, 1.5, 0, easeInExpo)}, k.arm_wait},
          {"C3 x2", {turn({"mover4", "mover2"}, dir * 180, 1.5, 0, easeInExpo)}, k.arm_wait},
      });
}

class Level_176 : public LevelScript {
 public:
  Level_176() { scheme_of_Level_176(define(176, references_of_Level_176), Level_176_constants); }
};

LEVEL_SCRIPT(Level_176)
