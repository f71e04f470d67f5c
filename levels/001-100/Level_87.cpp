// Level 87 (turn and slide): the scheme of Level 27, faster.
#include "levels/001-100/Level_27.h"

class Level_87 : public LevelScript {
 public:
  Level_87() { scheme_of_Level_27(define(87, references_of_Level_27), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.35;
};

LEVEL_SCRIPT(Level_87)
