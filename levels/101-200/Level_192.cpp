// Level 192 (turn and slide, rows slide and spin): the scheme of Level 116 with a longer wait after
// every step.
#include "levels/families/turn_and_slide.h"

using steps::Seconds;

class Level_192 : public LevelScript {
 public:
  Level_192() {
    using namespace turn_and_slide;
    rows_slide_and_spin(define(192, rows_slide_and_spin_references), {.b = 1.65});
  }
};

LEVEL_SCRIPT(Level_192)
