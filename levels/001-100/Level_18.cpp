// Level 18 (rotor): one object turns by 300 and 240 with kicks of 120 back; each cycle leaves it half a
// turn on. The scheme of Level 139 with its own times: each long turn ends as its step does.
#include "levels/101-200/Level_139.h"

using namespace steps;

class Level_18 : public LevelScript {
 public:
  Level_18() {
    scheme_of_Level_139(define(18, references_of_Level_139), {.long_time = 1.75,
                                     .long_wait = 1.75,
                                     .back_time = 1.4,
                                     .back_wait = 1.4,
                                     .kick_time = 0.625,
                                     .kick_wait = 1.625});
  }
};

LEVEL_SCRIPT(Level_18)
