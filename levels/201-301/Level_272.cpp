// Level 272 (sliders, bouncing shuttles): the scheme of Level 234, quicker.
#include "levels/families/sliders.h"

class Level_272 : public LevelScript {
 public:
  Level_272() {
    using namespace sliders;
    bouncing_shuttles(define(272, bouncing_shuttles_references), {.a = 1.35, .b = 1.725, .c = 0.4});
  }
};

LEVEL_SCRIPT(Level_272)
