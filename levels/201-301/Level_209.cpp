// Level 209 (spinner and arms): behaves exactly as Level 176.
#include "levels/101-200/Level_176.h"

class Level_209 : public LevelScript {
 public:
  Level_209() { scheme_of_Level_176(define(209, references_of_Level_176), Level_176_constants); }
};

LEVEL_SCRIPT(Level_209)
