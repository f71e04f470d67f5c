// Level 294 (nine-routine grid): behaves exactly as Level 263.
#include "levels/201-301/Level_263.h"

class Level_294 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_294() { scheme_of_Level_173(define(294), Level_263_constants); }
};

LEVEL_SCRIPT(Level_294)
