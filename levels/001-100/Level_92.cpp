// Level 92 (spinner and arms): the scheme of Level 43 with a longer spin, wider arm steps and
// longer pauses.
#include "levels/001-100/Level_43.h"

class Level_92 : public LevelScript {
 public:
  Level_92() {
    scheme_of_Level_43(define(92, references_of_Level_43), {.spinner_routine = "mover0Rutine", .arms_routine = "moversRutine",
                                    .spinner_turn = 630, .arms_turn = 135, .arms_time = 1, .pause = 0.5});
  }
};

LEVEL_SCRIPT(Level_92)
