// Level 266 (sliders): the scheme of Level 231, quicker.
#include "levels/201-301/Level_231.h"

class Level_266 : public LevelScript {
 public:
  Level_266() { scheme_of_Level_231(define(266, references_of_Level_231), {.a = a, .b = b}); }

 private:
  steps::Seconds a = 0.975, b = 1;
};

LEVEL_SCRIPT(Level_266)
