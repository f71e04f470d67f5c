// Level 81 (corner walkers): the scheme of Level 19, faster.
#include "levels/001-100/Level_19.h"

class Level_81 : public LevelScript {
 public:
  Level_81() { scheme_of_Level_19(define(81, references_of_Level_19), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.1, b = 1.85;
};

LEVEL_SCRIPT(Level_81)
