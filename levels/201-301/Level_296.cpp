// Level 296 (rotor): behaves exactly as Level 226.
#include "levels/201-301/Level_226.h"

class Level_296 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_296() { scheme_of_Level_226(define(296), Level_226_fields); }
};

LEVEL_SCRIPT(Level_296)
