// Level 209 (spinner and arms, following arms): behaves exactly as Level 176.
#include "levels/families/spinner_and_arms.h"

class Level_209 : public LevelScript {
 public:
  Level_209() {
    using namespace spinner_and_arms;
    following_arms(define(209, following_arms_references), Level_176_constants);
  }
};

LEVEL_SCRIPT(Level_209)
