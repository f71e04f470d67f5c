// Level 266 (sliders, side sweeps): the scheme of Level 231, quicker.
#include "levels/families/sliders.h"

class Level_266 : public LevelScript {
 public:
  Level_266() {
    using namespace sliders;
    side_sweeps(define(266, side_sweeps_references), {.a = 0.975, .b = 1});
  }
};

LEVEL_SCRIPT(Level_266)
