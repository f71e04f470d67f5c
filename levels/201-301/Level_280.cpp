// Level 280 (sliders, wave column): behaves exactly as Level 211.
#include "levels/families/sliders.h"

class Level_280 : public LevelScript {
 public:
  Level_280() {
    using namespace sliders;
    wave_column(define(280, wave_column_references));
  }
};

LEVEL_SCRIPT(Level_280)
