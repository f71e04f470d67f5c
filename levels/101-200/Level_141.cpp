// Level 141 (counter-rotors, three rings): three rings turn half turns and long spins, the outer
// two against each other; each cycle leaves the inner ring a third of a turn further on.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_141 : public LevelScript {
 public:
  Level_141() {
    using namespace counter_rotors;
    three_rings(define(141, three_rings_references), {.a = 1.65, .b = 2, .d = 3.15});
  }
};

LEVEL_SCRIPT(Level_141)
