// Level 295 (hub and satellites): the hub and satellite wave of Level 259, longer and overshooting.
#include "levels/201-301/Level_259.h"

using enum EaseType;

class Level_295 : public LevelScript {
 public:
  Level_295() {
    scheme_of_Level_259(define(295, references_of_Level_259), {.a = a, .hub_ease = easeOutBack, .b = b, .satellite_ease = easeOutBack, .c = c});
  }

 private:
  steps::Seconds a = 1.35, b = 1.2, c = 2.05;
};

LEVEL_SCRIPT(Level_295)
