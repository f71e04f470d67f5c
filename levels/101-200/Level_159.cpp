// Level 159 (turn and slide, crossing rows): three objects slide from side to side on three rows
// and spin at every slide; the spins cancel over a cycle.
#include "levels/families/turn_and_slide.h"

using enum EaseType;

class Level_159 : public LevelScript {
 public:
  Level_159() {
    using namespace turn_and_slide;
    crossing_rows(define(159, three_rows), {.a = 0.9, .b = 1.8});
  }
};

LEVEL_SCRIPT(Level_159)
