// Level 282 (sliders): behaves exactly as Level 222.
#include "levels/201-301/Level_222.h"

class Level_282 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, moverBombLeft{this, "moverBombLeft"},
      moverBombRight{this, "moverBombRight"};

  Level_282() { scheme_of_Level_222(define(282), Level_222_fields); }
};

LEVEL_SCRIPT(Level_282)
