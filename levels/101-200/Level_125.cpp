// Level 125 (layout morph): the scheme of Level 40, a little quicker: four blackberries and four plums
// trade places between an inner and an outer ring, and between the jumps the two hubs make one full
// turn each, in opposite senses.
#include "levels/001-100/Level_40.h"

using steps::Seconds;

class Level_125 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"},
      moverPlum1{this, "moverPlum1"}, moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"},
      moverPlum4{this, "moverPlum4"};

  Level_125() {
    scheme_of_Level_40(define(125), {.a = a, .b = b, .c = c, .d = d,
                                     .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  Seconds a = 0.35, b = 0.375, c = 1.85, d = 1.9;
};

LEVEL_SCRIPT(Level_125)
