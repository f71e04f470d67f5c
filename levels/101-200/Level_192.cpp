// Level 192 (turn and slide): the scheme of Level 116 with a longer wait after every step.
#include "levels/101-200/Level_116.h"

using steps::Seconds;

class Level_192 : public LevelScript {
 public:
  Level_192() { scheme_of_Level_116(define(192, references_of_Level_116), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.65;
};

LEVEL_SCRIPT(Level_192)
