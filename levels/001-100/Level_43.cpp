// Level 43 (spinner and arms): one and a half turns of the spinner and back; the arms make four
// quarter turns one way and four back, pausing with the spinner.
#include "levels/001-100/Level_43.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_43(LevelDefinition& head, const Level_43_Scheme& k) {
  head.draw_dir(-1, 1);
  const Names pair13 = {"mover1", "mover3"};
  const Names pair24 = {"mover2", "mover4"};
  head.routine(k.spinner_routine).cycle(4, {
      {"C1", {turn("mover0", dir * -k.spinner_turn, 8, 0, linear)}, 8},
      {"C2", {}, k.pause},
      {"C3", {turn("mover0", dir * k.spinner_turn, 8, 0, linear)}, 8},
      {"C4", {}, k.pause},
  });
  head.routine(k.arms_routine).cycle(10, {
      {"C1 x4", {turn(pair13, dir * -k.arms_turn, k.arms_time, 0, easeInExpo),
                 turn(pair24, dir * k.arms_turn, k.arms_time, 0, easeInExpo)}, 2},
      {"C5",    {}, k.pause},
      {"C6 x4", {turn(pair13, dir * k.arms_turn, k.arms_time, 0, easeInExpo),
                 turn(pair24, dir * -k.arms_turn, k.arms_time, 0, easeInExpo)}, 2},
      {"C10",   {}, k.pause},
  });
}

class Level_43 : public LevelScript {
 public:
  Level_43() {
    scheme_of_Level_43(define(43, references_of_Level_43), {.spinner_routine = "rotate0Rutine", .arms_routine = "rotate1234Rutine",
                                    .spinner_turn = 540, .arms_turn = 90, .arms_time = 1.2, .pause = 0.375});
  }
};

LEVEL_SCRIPT(Level_43)
