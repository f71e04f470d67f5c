// Level 69 (rotors, meeting rocks): three objects turn together by -dir and dir x 1.65 (125 and
// 206.25 degrees); the cycle's turns add up to 0.65 x dir.
#include "levels/families/rotors.h"

using enum EaseType;

class Level_69 : public LevelScript {
 public:
  Level_69() {
    using namespace rotors;
    meeting_rocks(define(69, three_movers), {.a = 0.95, .factor = 1.65});
  }
};

LEVEL_SCRIPT(Level_69)
