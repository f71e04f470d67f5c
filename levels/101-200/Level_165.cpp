// Level 165 (rotor): the scheme of Level 35, a little faster, its long turns easing out.
#include "levels/001-100/Level_35.h"

using enum EaseType;

class Level_165 : public LevelScript {
 public:
  Level_165() { scheme_of_Level_35(define(165, references_of_Level_35), {.a = a, .aa = aa, .b = b, .long_ease = easeOutSine}); }

 private:
  steps::Seconds a = 0.725, aa = 0.85, b = 0.875;
};

LEVEL_SCRIPT(Level_165)
