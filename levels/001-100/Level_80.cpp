// Level 80 (counter-rotors): a pair turns by opposite turns of one and a quarter and one full turn;
// the cycle leaves them turned by 1.4 times dir.
#include "levels/001-100/Level_80.h"

using namespace steps;

void scheme_of_Level_80(LevelDefinition& head, const Level_80_Scheme& k) {
  head.draw_dir(-450, 450);
  const Row long_back = form({turn("mover1", -dir, k.long_time, 0, k.ease), turn("mover2", dir, k.long_time, 0, k.ease)});
  const Row long_on = form({turn("mover1", dir, k.long_time, 0, k.ease), turn("mover2", -dir, k.long_time, 0, k.ease)});
  const Row full = form({turn("mover1", dir / 1.25, k.short_time, 0, k.ease), turn("mover2", dir / -1.25, k.short_time, 0, k.ease)});
  head.routine("rotate1Rutine").cycle(6, {
      {"C1",    {long_back}, k.long_wait},
      {"C2",    {full}, k.short_wait},
      {"C3",    {long_on}, k.long_wait},
      {"C4",    {long_back}, k.long_wait},
      {"C5 x2", {full}, k.short_wait},
  });
}

class Level_80 : public LevelScript {
 public:
  Level_80() {
    scheme_of_Level_80(define(80, references_of_Level_80), {.long_time = a, .long_wait = b, .short_time = c, .short_wait = d,
                                    .ease = EaseType::easeInOutCubic});
  }

 private:
  Seconds a = 2.465, b = 2.565, c = 1.972, d = 2.072;
};

LEVEL_SCRIPT(Level_80)
