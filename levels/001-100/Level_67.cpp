// Level 67 (counter-rotors, long and spring turns): a long turn in which the bomb turns further,
// two spring turns and a pause, six times with the signs of the table; the cycle leaves the pair
// turned.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_67 : public LevelScript {
 public:
  Level_67() {
    using namespace counter_rotors;
    long_and_spring_turns(define(67, long_and_spring_turns_references));
  }
};

LEVEL_SCRIPT(Level_67)
