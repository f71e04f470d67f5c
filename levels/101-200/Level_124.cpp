// Level 124 (wave sliders): a column of seven moves from side to side, each starting 0.15 s after the
// one above it, overshooting at the end; the table and times of Level 211.
#include "levels/201-301/Level_211.h"

using steps::Seconds;

class Level_124 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"};

  Level_124() { scheme_of_Level_211(define(124), {.a = a, .b = b}); }

 private:
  Seconds a = 0.7, b = 1.9;
};

LEVEL_SCRIPT(Level_124)
