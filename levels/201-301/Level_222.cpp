// Level 222 (sliders, shuttles and bomb arms): two objects shuttle in opposition between x = 0 and 2.8 on one
// lane or two, while the bomb arms swing by 90 and back.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_222 : public LevelScript {
 public:
  Level_222() {
    using namespace sliders;
    shuttles_and_bomb_arms(define(222, shuttles_and_bomb_arms_references));
  }
};

LEVEL_SCRIPT(Level_222)
