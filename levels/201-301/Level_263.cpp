// Level 263 (nine-routine grid): the centre and two rings of Level 173 on a short beat.
#include "levels/201-301/Level_263.h"

class Level_263 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_263() { scheme_of_Level_173(define(263), Level_263_constants); }
};

LEVEL_SCRIPT(Level_263)
