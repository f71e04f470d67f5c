// Level 48 (sliders, shuttles): two objects shuttle in opposition and shift apart and together
// between runs.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_48 : public LevelScript {
 public:
  Level_48() {
    using namespace sliders;
    shuttles(define(48, {"mover1", "mover2"}),
             {.one_routine = false,
              .shift_time = c,
              .shift_ease = easeInOutBack,
              .shift_wait = d,
              .run_time = a,
              .run_ease = easeInExpo,
              .before_shift_wait = b,
              .run_wait = b});
  }

 private:
  Seconds a = 0.8, b = 0.825, c = 0.7, d = 0.71;
};

LEVEL_SCRIPT(Level_48)
