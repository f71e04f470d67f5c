// Level 251 (rotors, bouncing turns): the scheme of Level 51 for two objects with longer pauses:
// four different angles in alternating senses, each ending in bounces and followed by a pause; each
// cycle leaves them -10 x dir on.
#include "levels/families/rotors.h"

class Level_251 : public LevelScript {
 public:
  Level_251() {
    using namespace rotors;
    bouncing_turns(define(251, two_movers), {.c1 = 2, .c3 = 2.25, .c5 = 3, .c7 = 2.55, .pause = 0.45});
  }
};

LEVEL_SCRIPT(Level_251)
