// Level 294 (nine-routine grid): behaves exactly as Level 263.
#include "levels/201-301/Level_263.h"

class Level_294 : public LevelScript {
 public:
  Level_294() { scheme_of_Level_74(define(294, references_of_Level_263), Level_263_constants); }
};

LEVEL_SCRIPT(Level_294)
