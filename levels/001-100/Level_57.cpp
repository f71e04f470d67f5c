// Level 57 (layout morph, square hops): the scheme of Level 6 on a faster beat.
#include "levels/families/layout_morph.h"

class Level_57 : public LevelScript {
 public:
  Level_57() {
    using namespace layout_morph;
    square_hops(define(57, square_hops_references(one_hub)), Level_6_constants(one_hub, false, a, b));
  }

 private:
  steps::Seconds a = 0.8, b = 0.85;
};

LEVEL_SCRIPT(Level_57)
