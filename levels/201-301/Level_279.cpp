// Level 279 (hub and satellites): the quarter turns of Level 153 (the scheme of Level 12) with the
// hub a little after the satellites.
#include "levels/001-100/Level_12.h"

class Level_279 : public LevelScript {
 public:
  Level_279() {
    scheme_of_Level_12(define(279, references_of_Level_12), {.satellite_time = a, .satellite_ease = EaseType::easeInExpo, .hub_time = b,
                                    .hub_delay = d, .wait = c});
  }

 private:
  steps::Seconds a = 1.05, b = 1.2, c = 1.9, d = 0.4;
};

LEVEL_SCRIPT(Level_279)
