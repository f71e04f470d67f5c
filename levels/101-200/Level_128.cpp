// Level 128 (sliders, stack drop): the scheme of Level 5 with a quicker rise: a stack of three
// drops one by one, bouncing, and rises together.
#include "levels/families/sliders.h"

class Level_128 : public LevelScript {
 public:
  Level_128() {
    using namespace sliders;
    stack_drop(
        define(128, stack_drop_references), {.drop_wait = 1.65, .rise_time = 0.85, .rise_wait = 0.875});
  }
};

LEVEL_SCRIPT(Level_128)
