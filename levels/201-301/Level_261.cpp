// Level 261 (hub and satellites): the alternating satellite and hub steps of Level 151, with
// quicker satellites and a slower hub.
#include "levels/101-200/Level_151.h"

class Level_261 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_261() { scheme_of_Level_151(define(261), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 0.6, b = 0.65, c = 1.15, d = 1.5;
};

LEVEL_SCRIPT(Level_261)
