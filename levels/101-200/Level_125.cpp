// Level 125 (layout morph): the scheme of Level 40, a little quicker: four blackberries and four plums
// trade places between an inner and an outer ring, and between the jumps the two hubs make one full
// turn each, in opposite senses.
#include "levels/001-100/Level_40.h"

using steps::Seconds;

class Level_125 : public LevelScript {
 public:
  Level_125() {
    scheme_of_Level_40(define(125, references_of_Level_40), {.a = a, .b = b, .c = c, .d = d,
                                     .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  Seconds a = 0.35, b = 0.375, c = 1.85, d = 1.9;
};

LEVEL_SCRIPT(Level_125)
