// Level 228 (hub and satellites): the eight-spoke wheel of Level 142 with a quicker wheel step and
// a longer rest.
#include "levels/101-200/Level_142.h"

class Level_228 : public LevelScript {
 public:
  Level_228() { scheme_of_Level_142(define(228, references_of_Level_142), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 0.9, b = 0.925, c = 0.85, d = 1.9;
};

LEVEL_SCRIPT(Level_228)
