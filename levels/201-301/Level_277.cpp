// Level 277 (rotor): the turns of Level 206 on a shorter beat.
#include "levels/201-301/Level_206.h"

class Level_277 : public LevelScript {
 public:
  Level_277() { scheme_of_Level_206(define(277, references_of_Level_206), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 3.25, b = 3.75;
};

LEVEL_SCRIPT(Level_277)
