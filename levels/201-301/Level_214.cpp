// Level 214 (turn and slide): behaves exactly as Level 174.
#include "levels/101-200/Level_174.h"

class Level_214 : public LevelScript {
 public:
  Level_214() { scheme_of_Level_174(define(214, references_of_Level_174), Level_174_constants); }
};

LEVEL_SCRIPT(Level_214)
