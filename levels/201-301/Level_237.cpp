// Level 237 (hub and satellites, satellites then slower hub): behaves exactly as Level 148.
#include "levels/families/hub_and_satellites.h"

class Level_237 : public LevelScript {
 public:
  Level_237() {
    using namespace hub_and_satellites;
    satellites_then_slower_hub(define(237, satellites_then_slower_hub_references), Level_148_constants);
  }
};

LEVEL_SCRIPT(Level_237)
