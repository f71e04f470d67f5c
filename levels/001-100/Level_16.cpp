// Level 16 (rotor): three objects turn together through fourteen pairs of a long turn and a short kick
// back, the flip and kick of Level 134 by 220 and 115 degrees; the cycle nets 0.
#include "levels/001-100/Level_16.h"

#include "levels/101-200/Level_134.h"

using namespace steps;

void scheme_of_Level_16(LevelDefinition& head, const Level_16_Scheme& k) {
  scheme_of_Level_134(head, {.objects = {"mover1", "mover2", "mover3"}, .dir_low = -115, .dir_high = 115,
                             .long_turn = (dir / -115) * 220, .kick = dir,
                             .long_time = k.a, .long_wait = k.a, .kick_time = k.b, .kick_wait = k.c});
}

class Level_16 : public LevelScript {
 public:
  Level_16() { scheme_of_Level_16(define(16, references_of_Level_16), {.a = a, .b = b, .c = c}); }

 private:
  Seconds a = 1.35, b = 0.5, c = 0.85;
};

LEVEL_SCRIPT(Level_16)
