// Level 124 (wave sliders): a column of seven moves from side to side, each starting 0.15 s after the
// one above it, overshooting at the end; the table and times of Level 211.
#include "levels/201-301/Level_211.h"

using steps::Seconds;

class Level_124 : public LevelScript {
 public:
  Level_124() { scheme_of_Level_211(define(124, references_of_Level_211), {.a = a, .b = b}); }

 private:
  Seconds a = 0.7, b = 1.9;
};

LEVEL_SCRIPT(Level_124)
