// Level 242 (hub and satellites): the quarter turns of Level 153 with the hub a little after the
// satellites.
#include "levels/101-200/Level_153.h"

class Level_242 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_242() { scheme_of_Level_153(define(242), {.satellite_time = a, .hub_time = b, .hub_delay = d, .wait = c}); }

 private:
  steps::Seconds a = 1.15, b = 1.2, c = 2.2, d = 0.4;
};

LEVEL_SCRIPT(Level_242)
