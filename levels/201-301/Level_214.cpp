// Level 214 (turn and slide): behaves exactly as Level 174.
#include "levels/101-200/Level_174.h"

class Level_214 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_214() { scheme_of_Level_174(define(214), Level_174_constants); }
};

LEVEL_SCRIPT(Level_214)
