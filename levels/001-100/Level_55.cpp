// Level 55 (hub and satellites): behaves exactly as Level 12, its times held in timing fields.
#include "levels/001-100/Level_12.h"

using namespace steps;
using enum EaseType;

class Level_55 : public LevelScript {
 public:
  Level_55() {
    scheme_of_Level_12(
        define(55, references_of_Level_12),
        {.satellite_time = a, .satellite_ease = easeOutBack, .hub_time = a, .hub_delay = a, .wait = b});
  }

 private:
  Seconds a = 1.15, b = 2.3;
};

LEVEL_SCRIPT(Level_55)
