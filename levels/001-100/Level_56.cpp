// Level 56 (counter-rotors, alternate rocking): five objects rock in alternation between plus and
// minus half of dir.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_56 : public LevelScript {
 public:
  Level_56() {
    using namespace counter_rotors;
    alternate_rocking(define(56, alternate_rocking_references), {.a = 0.95, .b = 0.975});
  }
};

LEVEL_SCRIPT(Level_56)
