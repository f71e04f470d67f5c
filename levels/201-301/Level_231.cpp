// Level 231 (sliders, side sweeps): four sweepers at four heights and two centre objects swapping
// rows.
#include "levels/families/sliders.h"

using enum EaseType;

class Level_231 : public LevelScript {
 public:
  Level_231() {
    using namespace sliders;
    side_sweeps(define(231, side_sweeps_references), {.a = 1.05, .b = 1.15});
  }
};

LEVEL_SCRIPT(Level_231)
