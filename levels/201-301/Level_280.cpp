// Level 280 (wave sliders): behaves exactly as Level 211.
#include "levels/201-301/Level_211.h"

class Level_280 : public LevelScript {
 public:
  Level_280() { scheme_of_Level_211(define(280, references_of_Level_211), Level_211_fields); }
};

LEVEL_SCRIPT(Level_280)
