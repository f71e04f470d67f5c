// Level 182 (hub and satellites): the scheme of Level 153 with a quicker hub on a shorter beat.
#include "levels/101-200/Level_153.h"

class Level_182 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_182() { scheme_of_Level_153(define(182), {.satellite_time = a, .hub_time = b, .hub_delay = d, .wait = c}); }

 private:
  steps::Seconds a = 1.1, b = 1, c = 1.9, d = 0.65;
};

LEVEL_SCRIPT(Level_182)
