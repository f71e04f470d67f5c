// Level 174 (turn and slide, spinner and companions): a spinner spins one way and the other while
// its two companions spring apart and together between the spins; the spins sum to 0.
#include "levels/families/turn_and_slide.h"

using namespace steps;
using enum EaseType;

class Level_174 : public LevelScript {
 public:
  Level_174() {
    using namespace turn_and_slide;
    spinner_and_companions(define(174, spinner_and_companions_references), Level_174_constants);
  }
};

LEVEL_SCRIPT(Level_174)
