// Level 5 (sliders, stack drop): a stack of three drops one by one with a bounce and rises
// together.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_5 : public LevelScript {
 public:
  Level_5() {
    using namespace sliders;
    stack_drop(define(5, stack_drop_references), {.drop_wait = 1.75, .rise_time = 1, .rise_wait = 1.1});
  }
};

LEVEL_SCRIPT(Level_5)
