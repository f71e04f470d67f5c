// Level 99 (counter-rotors, alternate rocking): the scheme of Level 56 on a faster beat.
#include "levels/families/counter_rotors.h"

class Level_99 : public LevelScript {
 public:
  Level_99() {
    using namespace counter_rotors;
    alternate_rocking(define(99, alternate_rocking_references), {.a = 0.7, .b = 0.705});
  }
};

LEVEL_SCRIPT(Level_99)
