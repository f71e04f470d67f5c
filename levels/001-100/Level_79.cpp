// Level 79 (layout morph): the scheme of Level 40, a little faster, the blackberries shifted.
#include "levels/001-100/Level_40.h"

using namespace steps;

class Level_79 : public LevelScript {
 public:
  Level_79() {
    scheme_of_Level_40(define(79, references_of_Level_40), {.a = a, .b = b, .c = c, .d = d,
                                    .blackberry1 = {{0.07, 2.81}, {1.02, 1.86}, {0.07, 0.91}, {-0.88, 1.86}},
                                    .blackberry2 = {{0.07, 3.71}, {1.92, 1.86}, {0.07, 0.01}, {-1.78, 1.86}}});
  }

 private:
  Seconds a = 0.375, b = 0.4, c = 1.95, d = 2;
};

LEVEL_SCRIPT(Level_79)
