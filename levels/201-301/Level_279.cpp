// Level 279 (hub and satellites): the quarter turns of Level 153 with the hub a little after the
// satellites.
#include "levels/101-200/Level_153.h"

class Level_279 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_279() { scheme_of_Level_153(define(279), {.satellite_time = a, .hub_time = b, .hub_delay = d, .wait = c}); }

 private:
  steps::Seconds a = 1.05, b = 1.2, c = 1.9, d = 0.4;
};

LEVEL_SCRIPT(Level_279)
