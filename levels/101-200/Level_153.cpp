// Level 153 (hub and satellites): the scheme of Level 12 with the satellites easing in: all five
// objects turn a quarter turn at every step, the hub a little after the satellites; each cycle nets
// a quarter turn for every object.
#include "levels/001-100/Level_12.h"

using steps::Seconds;

class Level_153 : public LevelScript {
 public:
  Level_153() {
    scheme_of_Level_12(define(153, references_of_Level_12), {.satellite_time = a, .satellite_ease = EaseType::easeInExpo, .hub_time = b,
                                     .hub_delay = d, .wait = c});
  }

 private:
  Seconds a = 1.1, b = 1.25, c = 2.05, d = 0.45;
};

LEVEL_SCRIPT(Level_153)
