// Level 94 (hub and satellites): the scheme of Level 14, faster.
#include "levels/001-100/Level_14.h"

using namespace steps;

class Level_94 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"},
      mover3{this, "mover3"};

  Level_94() { scheme_of_Level_14(define(94), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.05, b = 0.75, c = 1.9;
};

LEVEL_SCRIPT(Level_94)
