// Level 148 (hub and satellites, satellites then slower hub): the scheme of Level 132 on a slightly
// longer beat.
#include "levels/families/hub_and_satellites.h"

class Level_148 : public LevelScript {
 public:
  Level_148() {
    using namespace hub_and_satellites;
    satellites_then_slower_hub(define(148, satellites_then_slower_hub_references), Level_148_constants);
  }
};

LEVEL_SCRIPT(Level_148)
