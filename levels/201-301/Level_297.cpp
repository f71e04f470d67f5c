// Level 297 (turn and slide with bomb walkers): the sliders and bombs of Level 227 on a slower
// beat.
#include "levels/201-301/Level_227.h"

class Level_297 : public LevelScript {
 public:
  Level_297() { scheme_of_Level_227(define(297, references_of_Level_227), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.35;
};

LEVEL_SCRIPT(Level_297)
