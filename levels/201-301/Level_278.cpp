// Level 278 (hub and satellites): the alternating satellite and hub steps of Level 151, with
// quicker satellites.
#include "levels/101-200/Level_151.h"

class Level_278 : public LevelScript {
 public:
  Level_278() { scheme_of_Level_151(define(278, references_of_Level_151), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 0.6, b = 0.65, c = 1.15, d = 1.25;
};

LEVEL_SCRIPT(Level_278)
