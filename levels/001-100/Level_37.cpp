// Level 37 (corner walkers, walk round a centre): a turning centre and four walkers; the centre's
// turns add up to 0 per cycle.
#include "levels/families/corner_walkers.h"

using enum EaseType;

class Level_37 : public LevelScript {
 public:
  Level_37() {
    using namespace corner_walkers;
    walk_round_a_centre(define(37, walk_round_a_centre_references),
                        {.a = 1, .b = 1.4, .corners = Level_37_corners, .c5_mover2 = {-1.85, -0.0}});
  }
};

LEVEL_SCRIPT(Level_37)
