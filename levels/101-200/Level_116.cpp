// Level 116 (turn and slide, rows slide and spin): three objects slide from side to side at three
// heights, the middle one always opposite the others, and turn by 300 in lock-step with the slides.
#include "levels/families/turn_and_slide.h"

using enum EaseType;

class Level_116 : public LevelScript {
 public:
  Level_116() {
    using namespace turn_and_slide;
    rows_slide_and_spin(define(116, rows_slide_and_spin_references), {.b = 1.15});
  }
};

LEVEL_SCRIPT(Level_116)
