// Level 266 (sliders): the scheme of Level 231, quicker.
#include "levels/201-301/Level_231.h"

class Level_266 : public LevelScript {
 public:
  Reference mover_I_{this, "mover_I_"}, mover_I_I_{this, "mover_I_I_"}, moverBomb1{this, "moverBomb1"},
      moverBomb2{this, "moverBomb2"}, moverBomb3{this, "moverBomb3"}, moverBomb4{this, "moverBomb4"};

  Level_266() { scheme_of_Level_231(define(266), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.975, b = 1;
};

LEVEL_SCRIPT(Level_266)
