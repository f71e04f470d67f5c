// Level 33 (hub and satellites, satellites then slower hub): three satellites turn a third of a
// turn one after another and the hub a third the other way; per cycle the satellites turn by dir
// and the hub by -dir.
#include "levels/families/hub_and_satellites.h"

using enum EaseType;

class Level_33 : public LevelScript {
 public:
  Level_33() {
    using namespace hub_and_satellites;
    satellites_then_slower_hub(define(33, satellites_then_slower_hub_references), {.c = 2.3});
  }
};

LEVEL_SCRIPT(Level_33)
