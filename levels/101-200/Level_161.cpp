// Level 161 (rotor): the scheme of Level 38 by 120 degrees with larger turns of 2.166 times that,
// without rest; each cycle leaves the object -1.166 x dir further on.
#include "levels/101-200/Level_161.h"

class Level_161 : public LevelScript {
 public:
  Level_161() { scheme_of_Level_38(define(161, references_of_Level_161), {.objects = "mover1", .time = a, .dir_low = -120, .dir_high = 120, .k = 2.166}); }

 private:
  steps::Seconds a = 1.1;
};

LEVEL_SCRIPT(Level_161)
