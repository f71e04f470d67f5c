// Level 227 (turn and slide, crossing rows and bomb walkers): three spinning sliders and two bombs
// share six places on three rows; everything ends each cycle where it began.
#include "levels/families/turn_and_slide.h"

using enum EaseType;

class Level_227 : public LevelScript {
 public:
  Level_227() {
    using namespace turn_and_slide;
    crossing_rows_and_bomb_walkers(
        define(227, crossing_rows_and_bomb_walkers_references), {.a = 0.85, .b = 1.25});
  }
};

LEVEL_SCRIPT(Level_227)
