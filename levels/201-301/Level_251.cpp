// Level 251 (rotor): two objects turn four different angles in alternating senses, each ending in
// bounces and followed by a pause; each cycle leaves them -10 x dir on.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_251 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_251() {
    LevelDefinition& head = define(251);
    head.draw_dir(-1, 1);
    const Names both = {"mover1", "mover2"};
    head.routine("rotateRutine").cycle(8, {
        {"C1", {turn(both, dir * -230, 2, 0, easeOutBounce)}, 2},
        {"C2", {}, 0.45},
        {"C3", {turn(both, dir * 270, 2.25, 0, easeOutBounce)}, 2.25},
        {"C4", {}, 0.45},
        {"C5", {turn(both, dir * -360, 3, 0, easeOutBounce)}, 3},
        {"C6", {}, 0.45},
        {"C7", {turn(both, dir * 310, 2.55, 0, easeOutBounce)}, 2.55},
        {"C8", {}, 0.45},
    });
  }
};

LEVEL_SCRIPT(Level_251)
