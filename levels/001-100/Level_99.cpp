// Level 99 (counter-rotors): the scheme of Level 56 on a faster beat.
#include "levels/001-100/Level_56.h"

using namespace steps;

class Level_99 : public LevelScript {
 public:
  Level_99() { scheme_of_Level_56(define(99, references_of_Level_56), {.a = a, .b = b}); }

 private:
  Seconds a = 0.7, b = 0.705;
};

LEVEL_SCRIPT(Level_99)
