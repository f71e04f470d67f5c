// Level 175 (counter-rotors, trio): one object turns against two others by other ratios of dir,
// three pairs and a long spin each way; the cycle nets 0.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_175 : public LevelScript {
 public:
  Level_175() {
    using namespace counter_rotors;
    trio(define(175, trio_references),
         {.dir_low = -180,
          .dir_high = 180,
          .out_time = 0.975,
          .out_2_2 = dir * 0.7,
          .back_2_2 = dir * -0.5,
          .pause = 0.5});
  }
};

LEVEL_SCRIPT(Level_175)
