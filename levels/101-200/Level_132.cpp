// Level 132 (hub and satellites): the scheme of Level 33 on a shorter wait: three satellites turn in
// a wave and the hub against them; each cycle leaves the satellites dir further on and the hub -dir.
#include "levels/001-100/Level_33.h"

using steps::Seconds;

class Level_132 : public LevelScript {
 public:
  Level_132() { scheme_of_Level_33(define(132, references_of_Level_33), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 0.9625, b = 1.225, c = 2.2;
};

LEVEL_SCRIPT(Level_132)
