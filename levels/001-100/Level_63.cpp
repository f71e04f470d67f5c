// Level 63 (corner walkers, walk round a centre): the scheme of Level 37, slower, its rectangle a
// little lower.
#include "levels/families/corner_walkers.h"

class Level_63 : public LevelScript {
 public:
  Level_63() {
    using namespace corner_walkers;
    walk_round_a_centre(define(63, walk_round_a_centre_references),
                        {.a = 1.15, .b = 1.5, .corners = Level_63_corners, .c5_mover2 = Level_63_corners.SW});
  }
};

LEVEL_SCRIPT(Level_63)
