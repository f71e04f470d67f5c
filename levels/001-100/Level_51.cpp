// Level 51 (rotors, bouncing turns): one object makes four bouncing turns with pauses between; each
// cycle leaves it turned a further -10 x dir.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_51 : public LevelScript {
 public:
  Level_51() {
    using namespace rotors;
    bouncing_turns(define(51, lone_mover1), Level_51_constants);
  }
};

LEVEL_SCRIPT(Level_51)
