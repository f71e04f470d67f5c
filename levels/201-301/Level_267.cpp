// Level 267 (spinner and arms): the spinner and arm pairs of Level 223 a little quicker.
#include "levels/201-301/Level_223.h"

class Level_267 : public LevelScript {
 public:
  Level_267() { scheme_of_Level_223(define(267, references_of_Level_223), {.spin_time = 7.1, .spin_wait = 7.6, .arm_time = 1.9, .arm_wait = 3.8}); }
};

LEVEL_SCRIPT(Level_267)
