// Level 219 (counter-rotors, long and spring turns): the scheme of Level 67: two objects turn
// against each other, a long unequal spin followed by two short spring turns and a pause, six
// times; each cycle leaves them 750 x dir apart further.
#include "levels/families/counter_rotors.h"

using steps::Seconds;

class Level_219 : public LevelScript {
 public:
  Level_219() {
    using namespace counter_rotors;
    long_and_spring_turns(define(219, long_and_spring_turns_references));
  }
};

LEVEL_SCRIPT(Level_219)
