// Level 260 (layout morph): behaves exactly as Level 201.
#include "levels/001-100/Level_40.h"

class Level_260 : public LevelScript {
 public:
  Level_260() { scheme_of_Level_40(define(260, references_of_Level_40), Level_201_fields); }
};

LEVEL_SCRIPT(Level_260)
