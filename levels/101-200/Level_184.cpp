// Level 184 (hub and satellites, satellites then slower hub): behaves exactly as Level 148.
#include "levels/families/hub_and_satellites.h"

class Level_184 : public LevelScript {
 public:
  Level_184() {
    using namespace hub_and_satellites;
    satellites_then_slower_hub(define(184, satellites_then_slower_hub_references), Level_148_constants);
  }
};

LEVEL_SCRIPT(Level_184)
