// Level 43 (spinner and arms, stepping arms): one and a half turns of the spinner and back; the
// arms make four quarter turns one way and four back, pausing with the spinner.
#include "levels/families/spinner_and_arms.h"

using namespace steps;
using enum EaseType;

class Level_43 : public LevelScript {
 public:
  Level_43() {
    using namespace spinner_and_arms;
    stepping_arms(define(43, stepping_arms_references),
                  {.spinner_routine = "rotate0Rutine",
                   .arms_routine = "rotate1234Rutine",
                   .spinner_turn = 540,
                   .arms_turn = 90,
                   .arms_time = 1.2,
                   .pause = 0.375});
  }
};

LEVEL_SCRIPT(Level_43)
