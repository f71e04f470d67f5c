// Level 210 (nine-routine grid): the centre and two rings of Level 173 on a longer beat.
#include "levels/101-200/Level_173.h"

class Level_210 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_210() { scheme_of_Level_173(define(210), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.45;
};

LEVEL_SCRIPT(Level_210)
