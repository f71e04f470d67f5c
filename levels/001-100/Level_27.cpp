// Level 27 (turn and slide, outer and middle rows): three objects slide between x = 1.5 and -1.5 at
// three heights while turning by 300 and back; each object's turns add up to 0 per cycle.
#include "levels/families/turn_and_slide.h"

using enum EaseType;

class Level_27 : public LevelScript {
 public:
  Level_27() {
    using namespace turn_and_slide;
    outer_and_middle_rows(define(27, outer_and_middle_rows_references), {.a = 1.3, .b = 2});
  }
};

LEVEL_SCRIPT(Level_27)
