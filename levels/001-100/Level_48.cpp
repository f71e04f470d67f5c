// Level 48 (sliders, shuttles): two objects shuttle in opposition and shift apart and together
// between runs.
#include "levels/families/sliders.h"

using enum EaseType;

class Level_48 : public LevelScript {
 public:
  Level_48() {
    using namespace sliders;
    shuttles(define(48, shuttles_references),
             {.one_routine = false,
              .shift_time = 0.7,
              .shift_ease = easeInOutBack,
              .shift_wait = 0.71,
              .run_time = 0.8,
              .before_shift_wait = 0.825,
              .run_wait = 0.825});
  }
};

LEVEL_SCRIPT(Level_48)
