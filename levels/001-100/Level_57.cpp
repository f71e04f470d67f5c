// Level 57 (layout morph): the scheme of Level 6 on a faster beat.
#include "levels/001-100/Level_6.h"

using namespace steps;

class Level_57 : public LevelScript {
 public:
  Level_57() { scheme_of_Level_6(define(57, references_of_Level_6), {.a = a, .b = b}); }

 private:
  Seconds a = 0.8, b = 0.85;
};

LEVEL_SCRIPT(Level_57)
