// Level 229 (counter-rotor): the scheme of Level 58 on its own times: two objects turn against each
// other by three quarters and halves of a turn with spring; the cycle nets 0.
#include "levels/001-100/Level_58.h"

class Level_229 : public LevelScript {
 public:
  Level_229() {
    scheme_of_Level_58(define(229, {"mover1", "mover2"}), {.routine = "mover1Routine", .objects = {{"mover1", 1}, {"mover2", -1}},
                                     .long_time = 2.2, .long_wait = 2.95, .short_time = 1.65, .short_wait = 2.45});
  }
};

LEVEL_SCRIPT(Level_229)
