// Level 237 (hub and satellites): behaves exactly as Level 148.
#include "levels/101-200/Level_132.h"

class Level_237 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_237() { scheme_of_Level_132(define(237), Level_148_constants); }
};

LEVEL_SCRIPT(Level_237)
