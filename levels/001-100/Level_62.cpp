// Level 62 (rotors, rocker): the scheme of Level 38 on a platform and its tray, by 115 and 2.12
// times that.
#include "levels/families/rotors.h"

class Level_62 : public LevelScript {
 public:
  Level_62() {
    using namespace rotors;
    rocker(define(62, mover_and_tray), {.time = 0.85, .dir_low = -115, .dir_high = 115, .k = 2.12});
  }
};

LEVEL_SCRIPT(Level_62)
