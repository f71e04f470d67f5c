// Level 293 (layout morph): the scheme of Level 40 as Level 201 runs it, a little slower.
#include "levels/001-100/Level_40.h"

class Level_293 : public LevelScript {
 public:
  Level_293() {
    scheme_of_Level_40(define(293, references_of_Level_40), {.a = a, .b = b, .c = c, .d = d,
                                     .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  steps::Seconds a = 0.45, b = 0.5, c = 2.25, d = 2.3;
};

LEVEL_SCRIPT(Level_293)
