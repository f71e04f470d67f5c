// Level 57 (layout morph): the scheme of Level 6 on a faster beat.
#include "levels/001-100/Level_6.h"

using namespace steps;

class Level_57 : public LevelScript {
 public:
  Reference mover{this, "mover"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"}, mover5{this, "mover5"};

  Level_57() { scheme_of_Level_6(define(57), {.a = a, .b = b}); }

 private:
  Seconds a = 0.8, b = 0.85;
};

LEVEL_SCRIPT(Level_57)
