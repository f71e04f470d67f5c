// Level 290 (corner walkers): behaves exactly as Level 257.
#include "levels/201-301/Level_257.h"

class Level_290 : public LevelScript {
 public:
  Level_290() { scheme_of_Level_143(define(290, references_of_Level_257), Level_257_constants); }
};

LEVEL_SCRIPT(Level_290)
