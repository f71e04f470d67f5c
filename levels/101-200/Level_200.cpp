// Level 200 (sliders): the scheme of Level 234: a pair swaps sides, bouncing, while two bombs between
// them part and close, first on x = 0, then on x = 0.8.
#include "levels/201-301/Level_234.h"

using steps::Seconds;

class Level_200 : public LevelScript {
 public:
  Level_200() { scheme_of_Level_234(define(200, references_of_Level_234), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.5, b = 2, c = 0.415;
};

LEVEL_SCRIPT(Level_200)
