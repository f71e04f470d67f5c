// Level 78 (sliders, shuttles): the scheme of Level 48 in one routine, faster, with a longer rest
// before each shift.
#include "levels/families/sliders.h"

using enum EaseType;

class Level_78 : public LevelScript {
 public:
  Level_78() {
    using namespace sliders;
    shuttles(define(78, shuttles_references),
             {.one_routine = true,
              .shift_time = 0.35,
              .shift_ease = easeOutBack,
              .shift_wait = 0.45,
              .run_time = 0.75,
              .before_shift_wait = 1.05,
              .run_wait = 0.9});
  }
};

LEVEL_SCRIPT(Level_78)
