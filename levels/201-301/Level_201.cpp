// Level 201 (layout morph): the scheme of Level 40 with its own beat: the cross grows as the
// rectangle shrinks and back, with a full turn of both hubs between the jumps; every cycle ends as
// it began.
#include "levels/001-100/Level_40.h"

class Level_201 : public LevelScript {
 public:
  Reference moverBlackberry{this, "moverBlackberry"}, moverBlackberry1{this, "moverBlackberry1"},
      moverBlackberry2{this, "moverBlackberry2"}, moverBlackberry3{this, "moverBlackberry3"},
      moverBlackberry4{this, "moverBlackberry4"}, moverPlum{this, "moverPlum"}, moverPlum1{this, "moverPlum1"},
      moverPlum2{this, "moverPlum2"}, moverPlum3{this, "moverPlum3"}, moverPlum4{this, "moverPlum4"};

  Level_201() { scheme_of_Level_40(define(201), Level_201_fields); }
};

LEVEL_SCRIPT(Level_201)
