// Level 282 (sliders): behaves exactly as Level 222.
#include "levels/201-301/Level_222.h"

class Level_282 : public LevelScript {
 public:
  Level_282() { scheme_of_Level_222(define(282, references_of_Level_222), Level_222_fields); }
};

LEVEL_SCRIPT(Level_282)
