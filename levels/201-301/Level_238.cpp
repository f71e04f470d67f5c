// Level 238 (hub and satellites): the hub and two satellites of Level 179 on a longer beat.
#include "levels/101-200/Level_179.h"

class Level_238 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_238() { scheme_of_Level_179(define(238), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.15, b = 2.15;
};

LEVEL_SCRIPT(Level_238)
