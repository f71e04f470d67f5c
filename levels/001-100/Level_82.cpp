// Level 82 (rotor): the scheme of Level 35, a little faster, its long turns easing out.
#include "levels/001-100/Level_35.h"

using enum EaseType;

class Level_82 : public LevelScript {
 public:
  Level_82() { scheme_of_Level_35(define(82, references_of_Level_35), {.a = a, .aa = aa, .b = b, .long_ease = easeOutSine}); }

 private:
  steps::Seconds a = 0.725, aa = 0.85, b = 0.875;
};

LEVEL_SCRIPT(Level_82)
