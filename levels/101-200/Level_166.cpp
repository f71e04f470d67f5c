// Level 166 (spinner and arms, quarter-turn arms): a spinner turns 630 degrees and back while four
// arms make a whole turn out and back in quarter turns; all five reverse together.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_166 : public LevelScript {
 public:
  Level_166() {
    using namespace spinner_and_arms;
    quarter_turn_arms(define(166, quarter_turn_arms_references), Level_166_constants);
  }
};

LEVEL_SCRIPT(Level_166)
