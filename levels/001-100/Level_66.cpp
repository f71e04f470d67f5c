// Level 66 (turn and slide): the scheme of Level 27, faster.
#include "levels/001-100/Level_27.h"

class Level_66 : public LevelScript {
 public:
  Level_66() { scheme_of_Level_27(define(66, references_of_Level_27), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1, b = 1.5;
};

LEVEL_SCRIPT(Level_66)
