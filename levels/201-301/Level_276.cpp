// Level 276 (rotor): the scheme of Level 212 with a shorter wait.
#include "levels/201-301/Level_212.h"

class Level_276 : public LevelScript {
 public:
  Level_276() { scheme_of_Level_212(define(276, references_of_Level_212), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1, b = 1.8;
};

LEVEL_SCRIPT(Level_276)
