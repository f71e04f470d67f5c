// Level 176 (spinner and arms, following arms): a spinner turns 630 degrees and back at constant
// speed; two arms follow a second behind, a whole turn each way in half turns.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_176 : public LevelScript {
 public:
  Level_176() {
    using namespace spinner_and_arms;
    following_arms(define(176, following_arms_references), Level_176_constants);
  }
};

LEVEL_SCRIPT(Level_176)
