// Level 79 (layout morph): the scheme of Level 40, a little faster, the blackberries shifted.
#include "levels/001-100/Level_40.h"

using namespace steps;

class Level_79 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_79() {
    scheme_of_Level_40(define(79), {.a = a, .b = b, .c = c, .d = d,
                                    .blackberry1 = {{0.07, 2.81}, {1.02, 1.86}, {0.07, 0.91}, {-0.88, 1.86}},
                                    .blackberry2 = {{0.07, 3.71}, {1.92, 1.86}, {0.07, 0.01}, {-1.78, 1.86}}});
  }

 private:
  Seconds a = 0.375, b = 0.4, c = 1.95, d = 2;
};

LEVEL_SCRIPT(Level_79)
