// Level 189 (layout morph): the scheme of Level 9 with the bombs springing out 0.325 s into their
// step: four bombs jump between inner points and outer corners, and with each jump out the plum
// holder turns three quarters of a turn, alternately one way and the other.
#include "levels/001-100/Level_9.h"

class Level_189 : public LevelScript {
 public:
  Level_189() { scheme_of_Level_9(define(189, references_of_Level_9), {.d = d, .out_delay = 0.325}); }

 private:
  steps::Seconds d = 0.45;
};

LEVEL_SCRIPT(Level_189)
