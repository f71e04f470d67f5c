// Level 270 (sliders): the scheme of Level 5 on Level 128's times: a stack of three drops one after
// another onto three heights and rises again together.
#include "levels/001-100/Level_5.h"

class Level_270 : public LevelScript {
 public:
  Level_270() { scheme_of_Level_5(define(270, references_of_Level_5), {.drop_wait = 1.65, .rise_time = 0.85, .rise_wait = 0.875}); }
};

LEVEL_SCRIPT(Level_270)
