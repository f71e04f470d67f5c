// Level 207 (rotor): the long turns and short turns back of Level 137, quicker.
#include "levels/101-200/Level_137.h"

class Level_207 : public LevelScript {
 public:
  Level_207() { scheme_of_Level_137(define(207, {"mover"}), {.a = a, .b = b, .c = c, .d = d}); }

 private:
  steps::Seconds a = 3.3, b = 3.35, c = 0.75, d = 1.05;
};

LEVEL_SCRIPT(Level_207)
