// Level 186 (sliders, bomb climb): the scheme of Level 8 on a wider zig-zag whose right descent
// runs 0.01 to the left, every move lasting its whole wait.
#include "levels/families/sliders.h"

class Level_186 : public LevelScript {
 public:
  Level_186() {
    using namespace sliders;
    bomb_climb(define(186, fruit_groups + climbing_bomb + bomb_platform), Level_186_constants);
  }
};

LEVEL_SCRIPT(Level_186)
