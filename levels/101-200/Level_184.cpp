// Level 184 (hub and satellites): behaves exactly as Level 148.
#include "levels/001-100/Level_33.h"

class Level_184 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_184() { scheme_of_Level_33(define(184), Level_148_constants); }
};

LEVEL_SCRIPT(Level_184)
