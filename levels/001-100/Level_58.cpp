// Level 58 (counter-rotors): a pair springs through opposite three-quarter and half turns.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_58 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_58() {
    LevelDefinition& head = define(58);
    head.draw_dir(-90, 90);
    const Row three_back = form({turn("mover1", dir * -3, 2.55, 0, spring), turn("mover2", dir * 3, 2.55, 0, spring)});
    const Row three_on = form({turn("mover1", dir * 3, 2.55, 0, spring), turn("mover2", dir * -3, 2.55, 0, spring)});
    const Row two_on = form({turn("mover1", dir * 2, 1.7, 0, spring), turn("mover2", dir * -2, 1.7, 0, spring)});
    const Row two_back = form({turn("mover1", dir * -2, 1.7, 0, spring), turn("mover2", dir * 2, 1.7, 0, spring)});
    head.routine("mover1Routine").cycle(8, {
        {"C1", {three_back}, 3.15},
        {"C2", {two_on}, 2.3},
        {"C3", {three_on}, 3.15},
        {"C4", {two_back}, 2.3},
        {"C5", {two_on}, 2.3},
        {"C6", {three_back}, 3.15},
        {"C7", {two_back}, 2.3},
        {"C8", {three_on}, 3.15},
    });
  }
};

LEVEL_SCRIPT(Level_58)
