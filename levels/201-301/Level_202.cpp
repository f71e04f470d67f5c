// Level 202 (corner walkers): the four walkers of Level 143 on a quicker beat.
#include "levels/101-200/Level_143.h"

using enum EaseType;

class Level_202 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_202() { scheme_of_Level_143(define(202), {.a = a, .b = b, .turn_ease = spring}); }

 private:
  steps::Seconds a = 1.2, b = 1.85;
};

LEVEL_SCRIPT(Level_202)
