// Level 154 (rotors, spring rocking): one object rocks through four spring turns that sum to 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_154 : public LevelScript {
 public:
  Level_154() {
    using namespace rotors;
    spring_rocking(define(154, spring_rocking_references), {.third_wait = 2.6});
  }
};

LEVEL_SCRIPT(Level_154)
