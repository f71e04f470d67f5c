// Level 265 (spinner and arms): the spinner and two arms of Level 176 on shorter waits.
#include "levels/101-200/Level_176.h"

class Level_265 : public LevelScript {
 public:
  Level_265() { scheme_of_Level_176(define(265, references_of_Level_176), {.spin_wait = 9.5, .arm_wait = 4.75}); }
};

LEVEL_SCRIPT(Level_265)
