// Level 249 (layout morph): the scheme of Level 203, quicker, with the hubs rocking the other way in
// the top-bottom block.
#include "levels/201-301/Level_203.h"

class Level_249 : public LevelScript {
 public:
  Level_249() {
    scheme_of_Level_203(define(249, references_of_Level_203), {.a = a, .b = b, .top_bottom_hub_turn = -120, .half_turn_wait = 1.15, .closing = true});
  }

 private:
  steps::Seconds a = 0.8, b = 0.85;
};

LEVEL_SCRIPT(Level_249)
