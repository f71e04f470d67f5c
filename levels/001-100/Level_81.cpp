// Level 81 (corner walkers): the scheme of Level 19, faster.
#include "levels/001-100/Level_19.h"

class Level_81 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_81() { scheme_of_Level_19(define(81), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.1, b = 1.85;
};

LEVEL_SCRIPT(Level_81)
