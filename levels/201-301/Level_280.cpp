// Level 280 (wave sliders): behaves exactly as Level 211.
#include "levels/201-301/Level_211.h"

class Level_280 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"};

  Level_280() { scheme_of_Level_211(define(280), Level_211_fields); }
};

LEVEL_SCRIPT(Level_280)
