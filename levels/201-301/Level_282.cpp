// Level 282 (sliders, shuttles and bomb arms): behaves exactly as Level 222.
#include "levels/families/sliders.h"

class Level_282 : public LevelScript {
 public:
  Level_282() {
    using namespace sliders;
    shuttles_and_bomb_arms(define(282, shuttles_and_bomb_arms_references));
  }
};

LEVEL_SCRIPT(Level_282)
