// Level 170 (sliders, mirror slide): the scheme of Level 131, the movers meeting at the centre, the
// bomb quicker.
#include "levels/families/sliders.h"

class Level_170 : public LevelScript {
 public:
  Level_170() {
    using namespace sliders;
    mirror_slide(define(170, mirror_slide_references),
                 {.out = {{2.15, 0}, {-2.15, 0}}, .in = {{0, 0}, {0, 0}}, .beat = 0.85, .bomb_wait = 1.25});
  }
};

LEVEL_SCRIPT(Level_170)
