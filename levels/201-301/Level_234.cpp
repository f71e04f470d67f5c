// Level 234 (sliders, bouncing shuttles): shuttles with a bounce, and two bombs that open and close
// between them.
#include "levels/families/sliders.h"

using enum EaseType;

class Level_234 : public LevelScript {
 public:
  Level_234() {
    using namespace sliders;
    bouncing_shuttles(define(234, bouncing_shuttles_references), {.a = 1.4, .b = 1.95, .c = 0.4});
  }
};

LEVEL_SCRIPT(Level_234)
