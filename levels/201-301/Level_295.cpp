// Level 295 (hub and satellites): the hub and satellite wave of Level 259, longer and overshooting.
#include "levels/201-301/Level_259.h"

using enum EaseType;

class Level_295 : public LevelScript {
 public:
  Reference moverMain{this, "moverMain"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"};

  Level_295() {
    scheme_of_Level_259(define(295), {.a = a, .hub_ease = easeOutBack, .b = b, .satellite_ease = easeOutBack, .c = c});
  }

 private:
  steps::Seconds a = 1.35, b = 1.2, c = 2.05;
};

LEVEL_SCRIPT(Level_295)
