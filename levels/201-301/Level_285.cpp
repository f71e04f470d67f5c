// Level 285 (hub and satellites, all at once): the five objects turning 135 degrees of Level 135,
// slower.
#include "levels/families/hub_and_satellites.h"

class Level_285 : public LevelScript {
 public:
  Level_285() {
    using namespace hub_and_satellites;
    all_at_once(define(285, all_at_once_references), {.a = 1.55, .b = 2.5});
  }
};

LEVEL_SCRIPT(Level_285)
