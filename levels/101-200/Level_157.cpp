// Level 157 (layout morph): the scheme of Level 40 on Level 125's beat: a cross and a rectangle of
// four objects each swap between a small and a wide layout; between the jumps their hubs each make a
// whole turn, in opposite senses.
#include "levels/001-100/Level_40.h"

using steps::Seconds;

class Level_157 : public LevelScript {
 public:
  Level_157() {
    scheme_of_Level_40(define(157, references_of_Level_40), {.a = a, .b = b, .c = c, .d = d,
                                     .blackberry1 = Level_40_blackberry1, .blackberry2 = Level_40_blackberry2});
  }

 private:
  Seconds a = 0.35, b = 0.375, c = 1.85, d = 1.9;
};

LEVEL_SCRIPT(Level_157)
