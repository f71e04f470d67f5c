// Level 148 (hub and satellites): the scheme of Level 132 on a slightly longer beat.
#include "levels/001-100/Level_33.h"

class Level_148 : public LevelScript {
 public:
  Level_148() { scheme_of_Level_33(define(148, references_of_Level_33), Level_148_constants); }
};

LEVEL_SCRIPT(Level_148)
