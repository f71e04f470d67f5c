// Level 91 (rotor): the scheme of Level 51 for two objects turned together.
#include "levels/001-100/Level_51.h"

class Level_91 : public LevelScript {
 public:
  Level_91() { scheme_of_Level_51(define(91, {"mover1", "mover2"}), {"mover1", "mover2"}, times_of_Level_51); }
};

LEVEL_SCRIPT(Level_91)
