// Level 242 (hub and satellites): the quarter turns of Level 153 (the scheme of Level 12) with the
// hub a little after the satellites.
#include "levels/001-100/Level_12.h"

class Level_242 : public LevelScript {
 public:
  Level_242() {
    scheme_of_Level_12(define(242, references_of_Level_12), {.satellite_time = a, .satellite_ease = EaseType::easeInExpo, .hub_time = b,
                                    .hub_delay = d, .wait = c});
  }

 private:
  steps::Seconds a = 1.15, b = 1.2, c = 2.2, d = 0.4;
};

LEVEL_SCRIPT(Level_242)
