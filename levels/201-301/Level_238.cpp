// Level 238 (hub and satellites): the hub and two satellites of Level 179 on a longer beat.
#include "levels/101-200/Level_179.h"

class Level_238 : public LevelScript {
 public:
  Level_238() { scheme_of_Level_179(define(238, references_of_Level_179), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.15, b = 2.15;
};

LEVEL_SCRIPT(Level_238)
