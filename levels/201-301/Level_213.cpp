// Level 213 (hub and satellites): the alternating satellite and hub steps of Level 151, quicker.
#include "levels/101-200/Level_151.h"

class Level_213 : public LevelScript {
 public:
  Level_213() { scheme_of_Level_151(define(213, references_of_Level_151), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 0.7, b = 0.75, c = 1, d = 1.2;
};

LEVEL_SCRIPT(Level_213)
