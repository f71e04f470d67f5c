// Level 55 (hub and satellites): behaves exactly as Level 12, its times held in timing fields.
#include "levels/001-100/Level_12.h"

using namespace steps;
using enum EaseType;

class Level_55 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_55() {
    scheme_of_Level_12(
        define(55),
        {.satellite_time = a, .satellite_ease = easeOutBack, .hub_time = a, .hub_delay = a, .wait = b});
  }

 private:
  Seconds a = 1.15, b = 2.3;
};

LEVEL_SCRIPT(Level_55)
