// Level 11 (spinner and arms): the spinner turns one and a quarter turns and back; the arms swing
// half turns against each other and mover1 and mover3 gain a whole turn every arms cycle.
#include "levels/001-100/Level_11.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_11(LevelDefinition& head, const Level_11_Scheme& k) {
  head.draw_dir(-180, 180);
  const Names pair13 = {"mover1", "mover3"};
  const Names pair24 = {"mover2", "mover4"};
  head.routine("rotate0Rutine").cycle(4, {
      {"C1", {turn("mover", (dir / -180) * k.spinner_turn, 8, 0, linear)}, 8},
      {"C2", {}, k.pause},
      {"C3", {turn("mover", (dir / 180) * k.spinner_turn, 8, 0, linear)}, 8},
      {"C4", {}, k.pause},
  });
  head.routine("rotate1Rutine")
      .opening(1, {
          {"O1", {turn(pair13, -dir, k.arms_time, 0, easeInExpo)}, 2},
      })
      .cycle(5, {
          {"C1",    {turn(pair13, dir, k.arms_time, 0, easeInExpo), turn(pair24, -dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C2",    {turn(pair13, -dir, k.arms_time, 0, easeInExpo), turn(pair24, dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C3 x2", {turn(pair13, -dir, k.arms_time, 0, easeInExpo)}, 2},
          {"C5",    {}, k.pause},
      });
}

class Level_11 : public LevelScript {
 public:
  Level_11() { scheme_of_Level_11(define(11, references_of_Level_11), {.spinner_turn = 450, .arms_time = 1.45, .pause = 0.75}); }
};

LEVEL_SCRIPT(Level_11)
