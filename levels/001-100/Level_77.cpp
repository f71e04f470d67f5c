// Level 77 (rotors, meeting rocks): the scheme of Level 69 for two objects, a little faster, by dir
// x 1.5; the cycle's turns add up to 0.5 x dir.
#include "levels/families/rotors.h"

class Level_77 : public LevelScript {
 public:
  Level_77() {
    using namespace rotors;
    meeting_rocks(define(77, two_movers), {.a = 0.92, .factor = 1.5});
  }
};

LEVEL_SCRIPT(Level_77)
