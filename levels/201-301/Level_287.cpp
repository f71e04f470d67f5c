// Level 287 (rotors, a shape of its own): two objects turn 115 degrees three times and 330 the same
// way, then all of it back; the cycle nets 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_287 : public LevelScript {
 public:
  Level_287() {
    LevelDefinition& head = define(287, rotors::two_movers);
    head.draw_dir(-1, 1);
    const Names& both = rotors::two_movers;
    const Steps out = {
        {"C1 x3", {turn(both, dir * -115, 0.8, 0, easeInOutSine)}, 1.3},
        {"C4", {turn(both, dir * -330, 1.85, 0, easeInOutSine)}, 2.3},
    };
    // C5-C8: C1-C4 with every angle negated.
    head.routine("rotateRutine").cycle(8, out + negated(out));
  }
};

LEVEL_SCRIPT(Level_287)
