// Level 296 (rotors, quarter then halves): behaves exactly as Level 226.
#include "levels/families/rotors.h"

class Level_296 : public LevelScript {
 public:
  Level_296() {
    using namespace rotors;
    quarter_then_halves(define(296, quarter_then_halves_references));
  }
};

LEVEL_SCRIPT(Level_296)
