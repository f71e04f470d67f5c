// Level 202 (corner walkers): the four walkers of Level 143 on a quicker beat.
#include "levels/101-200/Level_143.h"

using enum EaseType;

class Level_202 : public LevelScript {
 public:
  Level_202() { scheme_of_Level_143(define(202, references_of_Level_143), {.a = a, .b = b, .turn_ease = spring}); }

 private:
  steps::Seconds a = 1.2, b = 1.85;
};

LEVEL_SCRIPT(Level_202)
