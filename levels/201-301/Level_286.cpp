// Level 286 (corner walkers): the scheme of Level 240 with a longer rest on the corners.
#include "levels/201-301/Level_240.h"

class Level_286 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_286() { scheme_of_Level_240(define(286), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.45, b = 2.15;
};

LEVEL_SCRIPT(Level_286)
