// Level 66 (turn and slide, outer and middle rows): the scheme of Level 27, faster.
#include "levels/families/turn_and_slide.h"

class Level_66 : public LevelScript {
 public:
  Level_66() {
    using namespace turn_and_slide;
    outer_and_middle_rows(define(66, outer_and_middle_rows_references), {.a = 1, .b = 1.5});
  }
};

LEVEL_SCRIPT(Level_66)
