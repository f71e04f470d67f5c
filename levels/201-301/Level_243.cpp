// Level 243 (sliders, mirror slide): two objects slide out to the sides and back, mover2 coming
// home a little left of the centre, and the bomb slides on a slower beat than Level 131's.
#include "levels/families/sliders.h"

class Level_243 : public LevelScript {
 public:
  Level_243() {
    using namespace sliders;
    mirror_slide(define(243, mirror_slide_references),
                 {.out = {{2, 0}, {-2.22, 0}}, .in = Level_243_in, .beat = 0.85, .bomb_wait = 1.3});
  }
};

LEVEL_SCRIPT(Level_243)
