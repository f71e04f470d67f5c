// Level 212 (rotors, thirds together): a bomb and the main bar turn together by thirds of a turn;
// three cycles make a full turn.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_212 : public LevelScript {
 public:
  Level_212() {
    using namespace rotors;
    thirds_together(define(212, thirds_together_references), {.b = 1.85});
  }
};

LEVEL_SCRIPT(Level_212)
