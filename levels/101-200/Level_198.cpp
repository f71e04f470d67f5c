// Level 198 (rotor): the scheme of Level 16, a little faster; three objects turn together by 220 and
// back 115, and the cycle's turns add up to 0.
#include "levels/001-100/Level_16.h"

using steps::Seconds;

class Level_198 : public LevelScript {
 public:
  Level_198() { scheme_of_Level_16(define(198, references_of_Level_16), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.2, b = 0.55, c = 0.685;
};

LEVEL_SCRIPT(Level_198)
