// Level 285 (hub and satellites): the five objects turning 135 degrees of Level 135, slower.
#include "levels/101-200/Level_135.h"

class Level_285 : public LevelScript {
 public:
  Level_285() { scheme_of_Level_135(define(285, references_of_Level_135), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.55, b = 2.5;
};

LEVEL_SCRIPT(Level_285)
