// Level 182 (hub and satellites): the scheme of Level 12 as Level 153 runs it, with a quicker hub
// on a shorter beat.
#include "levels/001-100/Level_12.h"

class Level_182 : public LevelScript {
 public:
  Level_182() {
    scheme_of_Level_12(define(182, references_of_Level_12), {.satellite_time = a, .satellite_ease = EaseType::easeInExpo, .hub_time = b,
                                    .hub_delay = d, .wait = c});
  }

 private:
  steps::Seconds a = 1.1, b = 1, c = 1.9, d = 0.65;
};

LEVEL_SCRIPT(Level_182)
