// Level 29 (rotors, quarter then halves): four objects turn a quarter turn once, then swing between
// -90 and 90 on a spring.
#include "levels/families/rotors.h"

class Level_29 : public LevelScript {
 public:
  Level_29() {
    using namespace rotors;
    quarter_then_halves(define(29, two_movers + "moverPl_1" + "moverPl_2"));
  }
};

LEVEL_SCRIPT(Level_29)
