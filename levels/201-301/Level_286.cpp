// Level 286 (corner walkers): the scheme of Level 54 as Level 240 runs it, with a longer rest on the
// corners.
#include "levels/001-100/Level_54.h"

class Level_286 : public LevelScript {
 public:
  Level_286() { scheme_of_Level_54(define(286, references_of_Level_54), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.45, b = 2.15;
};

LEVEL_SCRIPT(Level_286)
