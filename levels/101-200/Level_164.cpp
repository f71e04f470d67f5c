// Level 164 (counter-rotor): the scheme of Level 138, a little faster.
#include "levels/101-200/Level_138.h"

class Level_164 : public LevelScript {
 public:
  Level_164() { scheme_of_Level_138(define(164, references_of_Level_138), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.8, b = 1.05;
};

LEVEL_SCRIPT(Level_164)
