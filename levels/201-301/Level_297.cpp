// Level 297 (turn and slide with bomb walkers): the sliders and bombs of Level 227 on a slower
// beat.
#include "levels/201-301/Level_227.h"

class Level_297 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, moverBomb_1{this, "moverBomb_1"},
      moverBomb_2{this, "moverBomb_2"};

  Level_297() { scheme_of_Level_227(define(297), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.35;
};

LEVEL_SCRIPT(Level_297)
