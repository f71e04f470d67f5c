// Level 183 (rotor): the scheme of Level 133 on a shorter beat.
#include "levels/101-200/Level_133.h"

class Level_183 : public LevelScript {
 public:
  Level_183() { scheme_of_Level_133(define(183, references_of_Level_133), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 1.15;
};

LEVEL_SCRIPT(Level_183)
