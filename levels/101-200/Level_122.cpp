// Level 122 (hub and satellites): the scheme of Level 12 with satellites easing in and a hub that
// starts 0.65 s into the step and turns faster.
#include "levels/001-100/Level_12.h"

using steps::Seconds;

class Level_122 : public LevelScript {
 public:
  Level_122() {
    scheme_of_Level_12(define(122, references_of_Level_12), {.satellite_time = a,
                                     .satellite_ease = EaseType::easeInExpo,
                                     .hub_time = b,
                                     .hub_delay = d,
                                     .wait = c});
  }

 private:
  Seconds a = 1.1, b = 0.95, c = 2.15, d = 0.65;
};

LEVEL_SCRIPT(Level_122)
