// Level 283 (hub and satellites): the hub turning with one pair at a time of Level 160, slower.
#include "levels/101-200/Level_160.h"

class Level_283 : public LevelScript {
 public:
  Level_283() { scheme_of_Level_160(define(283, references_of_Level_160), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.2, b = 1.45;
};

LEVEL_SCRIPT(Level_283)
