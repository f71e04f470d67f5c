// Level 276 (rotors, thirds together): the scheme of Level 212 with a shorter wait.
#include "levels/families/rotors.h"

class Level_276 : public LevelScript {
 public:
  Level_276() {
    using namespace rotors;
    thirds_together(define(276, thirds_together_references), {.b = 1.8});
  }
};

LEVEL_SCRIPT(Level_276)
