// Level 248 (counter-rotors, five bars): five bars swing against their neighbours about their
// template orientation, after an opening half swing; the cycle nets 0.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_248 : public LevelScript {
 public:
  Level_248() {
    using namespace counter_rotors;
    five_bars(define(248, five_bars_references), {.a = 0.8, .b = 0.825});
  }
};

LEVEL_SCRIPT(Level_248)
