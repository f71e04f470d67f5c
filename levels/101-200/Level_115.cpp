// Level 115 (counter-rotors): the scheme of Level 80 with literal times, easing out; a pair turns by
// a turn and a quarter and by full turns in opposite senses, mover1 by 1.4 x dir over the cycle.
#include "levels/101-200/Level_115.h"

using namespace steps;

void scheme_of_Level_80(LevelDefinition& head, const Level_80_Scheme& k) {
  head.draw_dir(-450, 450);
  const Seconds lt = k.long_time, st = k.short_time;
  const Seconds lw = k.long_wait, sw = k.short_wait;
  head.routine("rotate1Rutine").cycle(6, {
      {"C1",    {turn("mover1", -dir, lt, 0, k.ease), turn("mover2", dir, lt, 0, k.ease)}, lw},
      {"C2",    {turn("mover1", dir / 1.25, st, 0, k.ease), turn("mover2", dir / -1.25, st, 0, k.ease)}, sw},
      {"C3",    {turn("mover1", dir, lt, 0, k.ease), turn("mover2", -dir, lt, 0, k.ease)}, lw},
      {"C4",    {turn("mover1", -dir, lt, 0, k.ease), turn("mover2", dir, lt, 0, k.ease)}, lw},
      {"C5 x2", {turn("mover1", dir / 1.25, st, 0, k.ease), turn("mover2", dir / -1.25, st, 0, k.ease)}, sw},
  });
}

class Level_115 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_115() {
    scheme_of_Level_80(define(115), {.long_time = 2.275, .long_wait = 2.675, .short_time = 1.75,
                                     .short_wait = 2.15, .ease = EaseType::easeOutSine});
  }
};

LEVEL_SCRIPT(Level_115)
