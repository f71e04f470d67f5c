// Level 97 (hub and satellites): the scheme of Level 41 with shorter turns and waits.
#include "levels/001-100/Level_41.h"

using namespace steps;

class Level_97 : public LevelScript {
 public:
  Level_97() { scheme_of_Level_41(define(97, references_of_Level_41), {.a = a, .b = b}); }

 private:
  Seconds a = Level_97_constants.a, b = Level_97_constants.b;
};

LEVEL_SCRIPT(Level_97)
