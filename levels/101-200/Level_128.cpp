// Level 128 (sliders): the scheme of Level 5 with a quicker rise: a stack of three drops one by one,
// bouncing, and rises together.
#include "levels/001-100/Level_5.h"

class Level_128 : public LevelScript {
 public:
  Level_128() { scheme_of_Level_5(define(128, references_of_Level_5), {.drop_wait = 1.65, .rise_time = 0.85, .rise_wait = 0.875}); }
};

LEVEL_SCRIPT(Level_128)
