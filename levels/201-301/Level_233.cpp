// Level 233 (counter-rotor): the half-turn and three-quarter-turn pair of Level 180 on shorter
// waits.
#include "levels/101-200/Level_180.h"

class Level_233 : public LevelScript {
 public:
  Level_233() { scheme_of_Level_180(define(233, references_of_Level_180), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 1.8, b = 2.4, c = 2.7, d = 3.3;
};

LEVEL_SCRIPT(Level_233)
