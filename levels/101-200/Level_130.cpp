// Level 130 (corner walkers): the scheme of Level 74, a little faster and with a longer wait; the
// centre turns by -1080 over the cycle.
#include "levels/001-100/Level_74.h"

using steps::Seconds;

class Level_130 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_130() { scheme_of_Level_74(define(130), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.25;
};

LEVEL_SCRIPT(Level_130)
