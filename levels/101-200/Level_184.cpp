// Level 184 (hub and satellites): behaves exactly as Level 148.
#include "levels/001-100/Level_33.h"

class Level_184 : public LevelScript {
 public:
  Level_184() { scheme_of_Level_33(define(184, references_of_Level_33), Level_148_constants); }
};

LEVEL_SCRIPT(Level_184)
