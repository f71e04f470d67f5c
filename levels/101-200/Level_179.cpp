// Level 179 (hub and satellites, hub and two satellites): the hub and two satellites turn together,
// trading half and quarter turns, one and a half turns one way and back; the cycle nets 0.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_179 : public LevelScript {
 public:
  Level_179() {
    using namespace hub_and_satellites;
    hub_and_two_satellites(define(179, hub_and_two_satellites_references), {.b = 1.95});
  }
};

LEVEL_SCRIPT(Level_179)
