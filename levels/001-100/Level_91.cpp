// Level 91 (rotors, bouncing turns): the scheme of Level 51 for two objects turned together.
#include "levels/families/rotors.h"

class Level_91 : public LevelScript {
 public:
  Level_91() {
    using namespace rotors;
    bouncing_turns(define(91, two_movers), Level_51_constants);
  }
};

LEVEL_SCRIPT(Level_91)
