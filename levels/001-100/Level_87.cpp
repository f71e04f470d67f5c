// Level 87 (turn and slide, outer and middle rows): the scheme of Level 27, faster.
#include "levels/families/turn_and_slide.h"

class Level_87 : public LevelScript {
 public:
  Level_87() {
    using namespace turn_and_slide;
    outer_and_middle_rows(define(87, outer_and_middle_rows_references), {.a = 0.9, .b = 1.35});
  }
};

LEVEL_SCRIPT(Level_87)
