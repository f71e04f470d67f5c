// Level 95 (spinner and arms): the scheme of Level 11 with a spin of one and three quarter turns and
// shorter pauses.
#include "levels/001-100/Level_11.h"

class Level_95 : public LevelScript {
 public:
  Level_95() { scheme_of_Level_11(define(95, references_of_Level_11), {.spinner_turn = 630, .arms_time = 1.4, .pause = 0.45}); }
};

LEVEL_SCRIPT(Level_95)
