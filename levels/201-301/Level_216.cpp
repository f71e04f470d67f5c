// Level 216 (rotor): the four spring turns of Level 154 with a longer wait after the third.
#include "levels/101-200/Level_154.h"

class Level_216 : public LevelScript {
 public:
  Level_216() { scheme_of_Level_154(define(216, references_of_Level_154), {.third_wait = 2.9}); }
};

LEVEL_SCRIPT(Level_216)
