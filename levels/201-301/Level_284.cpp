// Level 284 (layout morph): steps 1 to 10 of Level 203's scheme alone, slower, with longer
// half-turn steps; the cycle's turns add up to -240 for the hubs and 360 for mover5.
#include "levels/201-301/Level_203.h"

class Level_284 : public LevelScript {
 public:
  Level_284() {
    scheme_of_Level_203(define(284, references_of_Level_203), {.a = a, .b = b, .top_bottom_hub_turn = 120, .half_turn_wait = 1.35, .closing = false});
  }

 private:
  steps::Seconds a = 1.15, b = 1.65;
};

LEVEL_SCRIPT(Level_284)
