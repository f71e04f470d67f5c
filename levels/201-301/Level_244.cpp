// Level 244 (counter-rotor): the three rings of Level 141 on a quicker beat.
#include "levels/101-200/Level_141.h"

class Level_244 : public LevelScript {
 public:
  Level_244() { scheme_of_Level_141(define(244, references_of_Level_141), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 1.5, b = 1.85, c = 2.75, d = 3.1;
};

LEVEL_SCRIPT(Level_244)
