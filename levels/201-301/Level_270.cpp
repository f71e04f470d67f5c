// Level 270 (sliders, stack drop): the scheme of Level 5 on Level 128's times: a stack of three
// drops one after another onto three heights and rises again together.
#include "levels/families/sliders.h"

class Level_270 : public LevelScript {
 public:
  Level_270() {
    using namespace sliders;
    stack_drop(
        define(270, stack_drop_references), {.drop_wait = 1.65, .rise_time = 0.85, .rise_wait = 0.875});
  }
};

LEVEL_SCRIPT(Level_270)
