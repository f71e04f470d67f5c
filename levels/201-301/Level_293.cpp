// Level 293 (layout morph): the scheme of Level 40 as Level 201 runs it, a little slower.
#include "levels/001-100/Level_40.h"

class Level_293 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_293() {
    scheme_of_Level_40(define(293), {.a = a, .b = b, .c = c, .d = d,
                                     .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  steps::Seconds a = 0.45, b = 0.5, c = 2.25, d = 2.3;
};

LEVEL_SCRIPT(Level_293)
