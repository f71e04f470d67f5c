// Level 130 (corner walkers): the scheme of Level 74, a little faster and with a longer wait; the
// centre turns by -1080 over the cycle.
#include "levels/001-100/Level_74.h"

using steps::Seconds;

class Level_130 : public LevelScript {
 public:
  Level_130() { scheme_of_Level_74(define(130, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
                                                "mover7", "mover8", "mover9"}), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.25;
};

LEVEL_SCRIPT(Level_130)
