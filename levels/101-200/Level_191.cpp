// Level 191 (hub and satellites): the scheme of Level 105, slower.
#include "levels/101-200/Level_105.h"

using steps::Seconds;

class Level_191 : public LevelScript {
 public:
  Level_191() { scheme_of_Level_105(define(191, references_of_Level_105), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  Seconds a = 0.75, b = 0.8, c = 1.1, d = 1.3;
};

LEVEL_SCRIPT(Level_191)
