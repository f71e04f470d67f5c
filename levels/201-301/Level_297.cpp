// Level 297 (turn and slide, crossing rows and bomb walkers): the sliders and bombs of Level 227 on
// a slower beat.
#include "levels/families/turn_and_slide.h"

class Level_297 : public LevelScript {
 public:
  Level_297() {
    using namespace turn_and_slide;
    crossing_rows_and_bomb_walkers(
        define(297, crossing_rows_and_bomb_walkers_references), {.a = 0.9, .b = 1.35});
  }
};

LEVEL_SCRIPT(Level_297)
