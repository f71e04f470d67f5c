// Level 211 (sliders, wave column): a column of seven sways to x = 1.25 and -1.25, the top object
// leading.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_211 : public LevelScript {
 public:
  Level_211() {
    using namespace sliders;
    wave_column(define(211, wave_column_references));
  }
};

LEVEL_SCRIPT(Level_211)
