// Level 272 (sliders): the scheme of Level 234, quicker.
#include "levels/201-301/Level_234.h"

class Level_272 : public LevelScript {
 public:
  Level_272() { scheme_of_Level_234(define(272, references_of_Level_234), {.a = a, .b = b, .c = c}); }

 private:
  steps::Seconds a = 1.35, b = 1.725, c = 0.4;
};

LEVEL_SCRIPT(Level_272)
