// Level 32 (rotor): two objects turn together by a short turn and a long turn back, nine times a
// cycle: the nine-pair swing of Level 144 by a third of dir and dir.
#include "levels/101-200/Level_144.h"

using namespace steps;
using enum EaseType;

class Level_32 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_32() {
    scheme_of_Level_144(define(32), {.objects = {"mover1", "mover2"}, .dir_low = 300, .dir_high = -300,
                                     .wind = dir / 3, .long_turn = -dir,
                                     .wind_ease = easeInExpo, .long_ease = easeOutSine, .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.85, b = 1.05, c = 1.3, d = 1.75;
};

LEVEL_SCRIPT(Level_32)
