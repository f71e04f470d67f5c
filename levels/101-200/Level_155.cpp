// Level 155 (spinner and arms, flipping arms): a spinner turns two whole turns and back at constant
// speed while four arms flip in pairs; everything rests together for 0.4 s in every 10.4 s.
#include "levels/families/spinner_and_arms.h"

using enum EaseType;

class Level_155 : public LevelScript {
 public:
  Level_155() {
    using namespace spinner_and_arms;
    flipping_arms(define(155, flipping_arms_references),
                  {.spinner_routine = "rotate0Rutine",
                   .arms_routine = "rotate1Rutine",
                   .a = 1.7,
                   .b = 2.5,
                   .spin = 720});
  }
};

LEVEL_SCRIPT(Level_155)
