// Level 271 (hub and satellites): the quarter turns of Level 153 (the scheme of Level 12) on a long
// beat; its hub delay is c and its wait d.
#include "levels/001-100/Level_12.h"

class Level_271 : public LevelScript {
 public:
  Level_271() {
    scheme_of_Level_12(define(271, references_of_Level_12), {.satellite_time = a, .satellite_ease = EaseType::easeInExpo, .hub_time = b,
                                    .hub_delay = c, .wait = d});
  }

 private:
  steps::Seconds a = 1.2, b = 1.2, c = 0.6, d = 2.6;
};

LEVEL_SCRIPT(Level_271)
