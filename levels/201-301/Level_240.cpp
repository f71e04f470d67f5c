// Level 240 (corner walkers): the scheme of Level 54 on its own beat: spinning walkers go round a
// diamond, eleven corners one way and three the other per cycle; the cycle's turns add up to six
// whole turns, in the sense the draw picks.
#include "levels/001-100/Level_54.h"

class Level_240 : public LevelScript {
 public:
  Level_240() { scheme_of_Level_54(define(240, references_of_Level_54), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.45, b = 1.65;
};

LEVEL_SCRIPT(Level_240)
