// Level 221 (rotor): the half turns and whole turns of Level 177 with a shorter wait after each
// whole turn.
#include "levels/101-200/Level_177.h"

class Level_221 : public LevelScript {
 public:
  Level_221() { scheme_of_Level_177(define(221, references_of_Level_177), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 1.55, b = 1.8, c = 1.65, d = 2.375;
};

LEVEL_SCRIPT(Level_221)
