// Level 188 (hub and satellites): behaves exactly as Level 97, the scheme of Level 41 with a = 1 and
// b = 1.3; every object's turns add up to 0 over the cycle.
#include "levels/001-100/Level_41.h"

class Level_188 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_188() { scheme_of_Level_41(define(188), Level_97_constants); }
};

LEVEL_SCRIPT(Level_188)
