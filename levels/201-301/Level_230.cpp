// Level 230 (hub and satellites): the hub turning with one pair at a time of Level 160, slower.
#include "levels/101-200/Level_160.h"

class Level_230 : public LevelScript {
 public:
  Level_230() { scheme_of_Level_160(define(230, references_of_Level_160), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 1.3, b = 1.55;
};

LEVEL_SCRIPT(Level_230)
