// Level 78 (sliders, shuttles): the scheme of Level 48 in one routine, faster, with a longer rest
// before each shift.
#include "levels/families/sliders.h"

using enum EaseType;

class Level_78 : public LevelScript {
 public:
  Level_78() {
    using namespace sliders;
    shuttles(define(78, {"mover1", "mover2"}),
             {.one_routine = true,
              .shift_time = d,
              .shift_ease = easeOutBack,
              .shift_wait = e,
              .run_time = a,
              .run_ease = easeInExpo,
              .before_shift_wait = c,
              .run_wait = b});
  }

 private:
  steps::Seconds a = 0.75, b = 0.9, c = 1.05, d = 0.35, e = 0.45;
};

LEVEL_SCRIPT(Level_78)
