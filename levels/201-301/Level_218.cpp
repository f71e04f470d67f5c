// Level 218 (spinner and arms): behaves exactly as Level 166.
#include "levels/101-200/Level_166.h"

class Level_218 : public LevelScript {
 public:
  Level_218() { scheme_of_Level_166(define(218, {"mover0", "mover1", "mover2", "mover3", "mover4"}), Level_166_constants); }
};

LEVEL_SCRIPT(Level_218)
