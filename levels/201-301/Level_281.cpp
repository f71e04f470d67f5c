// Level 281 (counter-rotor): the five swinging bars of Level 248 on a slower beat.
#include "levels/201-301/Level_248.h"

class Level_281 : public LevelScript {
 public:
  Level_281() { scheme_of_Level_248(define(281, references_of_Level_248), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.9, b = 0.935;
};

LEVEL_SCRIPT(Level_281)
