// Level 214 (turn and slide, spinner and companions): behaves exactly as Level 174.
#include "levels/families/turn_and_slide.h"

class Level_214 : public LevelScript {
 public:
  Level_214() {
    using namespace turn_and_slide;
    spinner_and_companions(define(214, spinner_and_companions_references), Level_174_constants);
  }
};

LEVEL_SCRIPT(Level_214)
