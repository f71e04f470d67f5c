// Level 63 (corner walkers): the scheme of Level 37, slower, its rectangle a little lower.
#include "levels/001-100/Level_37.h"

class Level_63 : public LevelScript {
 public:
  Level_63() {
    const steps::Point SW{-1.85, -0.05};
    scheme_of_Level_37(define(63, references_of_Level_37), {.a = a, .b = b, .NE = {1.85, 3.65}, .SE = {1.85, -0.05}, .SW = SW,
                                    .NW = {-1.85, 3.65}, .c5_mover2 = SW});
  }

 private:
  steps::Seconds a = 1.15, b = 1.5;
};

LEVEL_SCRIPT(Level_63)
