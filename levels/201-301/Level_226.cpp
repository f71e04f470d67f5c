// Level 226 (rotors, quarter then halves): a pair turns a quarter turn, then swings by half turns
// on a spring.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_226 : public LevelScript {
 public:
  Level_226() {
    using namespace rotors;
    quarter_then_halves(define(226, quarter_then_halves_references));
  }
};

LEVEL_SCRIPT(Level_226)
