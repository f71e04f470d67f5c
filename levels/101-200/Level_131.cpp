// Level 131 (sliders, mirror slide): two movers part to the sides and meet near the centre while a
// bomb crosses below them on its own beat.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_131 : public LevelScript {
 public:
  Level_131() {
    using namespace sliders;
    mirror_slide(define(131, mirror_slide_references),
                 {.out = {{2.145, 0}, {-2.145, 0}}, .in = Level_131_in, .beat = 0.825, .bomb_wait = 1.5});
  }
};

LEVEL_SCRIPT(Level_131)
