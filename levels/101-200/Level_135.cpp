// Level 135 (hub and satellites, all at once): the hub and four satellites turn 135 degrees
// together, two of the satellites against the hub; each cycle leaves each a further 135 x dir one
// way or the other.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_135 : public LevelScript {
 public:
  Level_135() {
    using namespace hub_and_satellites;
    all_at_once(define(135, all_at_once_references), {.a = 1.25, .b = 1.9});
  }
};

LEVEL_SCRIPT(Level_135)
