// Level 145 (counter-rotors, swings): two objects swing against each other, swing and counter-swing
// without rest; the cycle nets 0.
#include "levels/families/counter_rotors.h"

using enum EaseType;

class Level_145 : public LevelScript {
 public:
  Level_145() {
    using namespace counter_rotors;
    LevelDefinition& head = define(145, counter_rotors::two_movers);
    head.draw_dir(-1, 1);
    swings(head, {.first = two_movers.list[0], .second = two_movers.list[1], .a = 1.05, .b = 0.88});
  }
};

LEVEL_SCRIPT(Level_145)
