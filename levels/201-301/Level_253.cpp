// Level 253 (rotor): the turns of Level 206 on a shorter beat.
#include "levels/201-301/Level_206.h"

class Level_253 : public LevelScript {
 public:
  Level_253() { scheme_of_Level_206(define(253, references_of_Level_206), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 3.5, b = 4;
};

LEVEL_SCRIPT(Level_253)
