// Level 290 (corner walkers): behaves exactly as Level 257.
#include "levels/201-301/Level_257.h"

class Level_290 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_290() { scheme_of_Level_143(define(290), Level_257_constants); }
};

LEVEL_SCRIPT(Level_290)
