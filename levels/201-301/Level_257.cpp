// Level 257 (corner walkers): the four walkers of Level 143 on a short beat, their turns eased as
// their moves.
#include "levels/201-301/Level_257.h"

class Level_257 : public LevelScript {
 public:
  Level_257() { scheme_of_Level_143(define(257, references_of_Level_257), Level_257_constants); }
};

LEVEL_SCRIPT(Level_257)
