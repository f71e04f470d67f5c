// Level 218 (spinner and arms, quarter-turn arms): behaves exactly as Level 166.
#include "levels/families/spinner_and_arms.h"

class Level_218 : public LevelScript {
 public:
  Level_218() {
    using namespace spinner_and_arms;
    quarter_turn_arms(define(218, quarter_turn_arms_references), Level_166_constants);
  }
};

LEVEL_SCRIPT(Level_218)
