// Level 68 (spinner and arms): the scheme of Level 11 with a spin of one and three quarter turns and
// shorter pauses.
#include "levels/001-100/Level_11.h"

using namespace steps;

class Level_68 : public LevelScript {
 public:
  Level_68() { scheme_of_Level_11(define(68, references_of_Level_11), {.spinner_turn = 630, .arms_time = a, .pause = 0.45}); }

 private:
  Seconds a = 1.35;
};

LEVEL_SCRIPT(Level_68)
