// Level 64 (rotors, bouncing turns): the scheme of Level 51 for a platform and its tray, a little
// faster, with longer pauses.
#include "levels/families/rotors.h"

class Level_64 : public LevelScript {
 public:
  Level_64() {
    using namespace rotors;
    bouncing_turns(
        define(64, mover_and_tray), {.c1 = 1.87, .c3 = 2.21, .c5 = 2.924, .c7 = 2.516, .pause = 0.5});
  }
};

LEVEL_SCRIPT(Level_64)
