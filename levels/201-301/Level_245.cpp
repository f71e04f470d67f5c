// Level 245 (spinner and arms, flipping arms): the spinner with pauses and the flipping arms of
// Level 155, quicker and turning 540 degrees.
#include "levels/families/spinner_and_arms.h"

class Level_245 : public LevelScript {
 public:
  Level_245() {
    using namespace spinner_and_arms;
    flipping_arms(define(245, flipping_arms_references),
                  {.spinner_routine = "rotateMoverRutine",
                   .arms_routine = "rotateMovers1234Rutine",
                   .a = 1.3,
                   .b = 2,
                   .spin = 540});
  }
};

LEVEL_SCRIPT(Level_245)
