// Level 191 (hub and satellites): the scheme of Level 105, slower.
#include "levels/101-200/Level_105.h"

using steps::Seconds;

class Level_191 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_191() { scheme_of_Level_105(define(191), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 0.75, b = 0.8, c = 1.1, d = 1.3;
};

LEVEL_SCRIPT(Level_191)
