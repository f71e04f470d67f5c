// Level 101 (counter-rotors): the scheme of Level 73 by 135, easing in; a pair turns by dir in
// opposite senses and each object's turns add up to 0.
#include "levels/001-100/Level_73.h"

using steps::Seconds;

class Level_101 : public LevelScript {
 public:
  Level_101() {
    scheme_of_Level_73(define(101, references_of_Level_73),
                       {.low = -135, .high = 135, .a = a, .b = b, .ease = EaseType::easeInCubic});
  }

 private:
  Seconds a = 0.9, b = 1;
};

LEVEL_SCRIPT(Level_101)
