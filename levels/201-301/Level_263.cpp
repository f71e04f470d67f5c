// Level 263 (nine-routine grid): the centre and two rings of Level 173 on a short beat.
#include "levels/201-301/Level_263.h"

class Level_263 : public LevelScript {
 public:
  Level_263() { scheme_of_Level_74(define(263, references_of_Level_263), Level_263_constants); }
};

LEVEL_SCRIPT(Level_263)
