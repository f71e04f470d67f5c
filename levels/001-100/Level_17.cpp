// Level 17 (rotor): one object rocks by whole and one-and-a-half turns on a spring; the cycle's
// turns add up to 0.
#include "levels/001-100/Level_17.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_17(LevelDefinition& head, const Level_17_Scheme& k) {
  head.draw_dir(-1, 1);
  const Row long_back = turn("mover", dir * -k.long_turn, k.long_time, 0, k.long_ease);
  const Row long_on = turn("mover", dir * k.long_turn, k.long_time, 0, k.long_ease);
  const Row short_on = turn("mover", dir * k.short_turn, k.short_time, 0, k.short_ease);
  const Row short_back = turn("mover", dir * -k.short_turn, k.short_time, 0, k.short_ease);
  head.routine("moverUpDown1Routine").cycle(8, {
      {"C1",    {long_back}, k.long_wait},
      {"C2 x2", {short_on}, k.short_wait},
      {"C4",    {short_back}, k.short_wait},
      {"C5",    {long_on}, k.long_wait},
      {"C6",    {short_on}, k.short_wait},
      {"C7 x2", {short_back}, k.short_wait},
  });
}

class Level_17 : public LevelScript {
 public:
  Level_17() {
    scheme_of_Level_17(define(17, references_of_Level_17), {.long_turn = 540, .long_time = 4.75, .long_ease = spring, .long_wait = 5.25,
                                    .short_turn = 360, .short_time = 3.25, .short_ease = spring, .short_wait = 3.7});
  }
};

LEVEL_SCRIPT(Level_17)
