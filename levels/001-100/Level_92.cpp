// Level 92 (spinner and arms, stepping arms): the scheme of Level 43 with a longer spin, wider arm
// steps and longer pauses.
#include "levels/families/spinner_and_arms.h"

class Level_92 : public LevelScript {
 public:
  Level_92() {
    using namespace spinner_and_arms;
    stepping_arms(define(92, stepping_arms_references),
                  {.spinner_routine = "mover0Rutine",
                   .arms_routine = "moversRutine",
                   .spinner_turn = 630,
                   .arms_turn = 135,
                   .arms_time = 1,
                   .pause = 0.5});
  }
};

LEVEL_SCRIPT(Level_92)
