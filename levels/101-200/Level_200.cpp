// Level 200 (sliders, bouncing shuttles): the scheme of Level 234: a pair swaps sides, bouncing,
// while two bombs between them part and close, first on x = 0, then on x = 0.8.
#include "levels/families/sliders.h"

using steps::Seconds;

class Level_200 : public LevelScript {
 public:
  Level_200() {
    using namespace sliders;
    bouncing_shuttles(define(200, bouncing_shuttles_references), {.a = 1.5, .b = 2, .c = 0.415});
  }
};

LEVEL_SCRIPT(Level_200)
