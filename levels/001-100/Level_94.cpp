// Level 94 (hub and satellites): the scheme of Level 14, faster.
#include "levels/001-100/Level_14.h"

using namespace steps;

class Level_94 : public LevelScript {
 public:
  Level_94() { scheme_of_Level_14(define(94, references_of_Level_14), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.05, b = 0.75, c = 1.9;
};

LEVEL_SCRIPT(Level_94)
