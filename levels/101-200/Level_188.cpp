// Level 188 (hub and satellites): behaves exactly as Level 97, the scheme of Level 41 with a = 1 and
// b = 1.3; every object's turns add up to 0 over the cycle.
#include "levels/001-100/Level_41.h"

class Level_188 : public LevelScript {
 public:
  Level_188() { scheme_of_Level_41(define(188, references_of_Level_41), Level_97_constants); }
};

LEVEL_SCRIPT(Level_188)
