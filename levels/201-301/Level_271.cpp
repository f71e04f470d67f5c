// Level 271 (hub and satellites): the quarter turns of Level 153 on a long beat; its hub delay is c
// and its wait d.
#include "levels/101-200/Level_153.h"

class Level_271 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_271() { scheme_of_Level_153(define(271), {.satellite_time = a, .hub_time = b, .hub_delay = c, .wait = d}); }

 private:
  steps::Seconds a = 1.2, b = 1.2, c = 0.6, d = 2.6;
};

LEVEL_SCRIPT(Level_271)
