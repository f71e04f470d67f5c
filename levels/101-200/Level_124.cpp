// Level 124 (sliders, wave column): a column of seven moves from side to side, each starting 0.15 s
// after the one above it, overshooting at the end; the table and times of Level 211.
#include "levels/families/sliders.h"

using steps::Seconds;

class Level_124 : public LevelScript {
 public:
  Level_124() {
    using namespace sliders;
    wave_column(define(124, wave_column_references));
  }
};

LEVEL_SCRIPT(Level_124)
