// Level 258 (rotor): the long turns and kicks back of Level 137 on two objects turned together.
#include "levels/101-200/Level_137.h"

class Level_258 : public LevelScript {
 public:
  Level_258() { scheme_of_Level_137(define(258, {"mover", "moverPl"}), {.a = a, .b = b, .c = c, .d = d, .objects = {"mover", "moverPl"}}); }

 private:
  steps::Seconds a = 3.5, b = 3.55, c = 0.9, d = 1.45;
};

LEVEL_SCRIPT(Level_258)
