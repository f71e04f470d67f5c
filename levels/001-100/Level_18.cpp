// Level 18 (rotor): one object turns by 300 and 240 with kicks of 120 back; each cycle leaves it half a turn on.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_18 : public LevelScript {
 public:
  Reference mover{this, "mover"};

  Level_18() {
    LevelDefinition& head = define(18);
    head.draw_dir(1, -1);
    head.routine("rotateRutine").cycle(12, {
        {"C1", {turn("mover", dir * 300, 1.75, 0, easeInOutSine)}, 1.75},
        {"C2", {turn("mover", dir * -120, 0.625, 0, easeOutSine)}, 1.625},
        {"C3", {turn("mover", dir * -240, 1.4, 0, easeInOutSine)}, 1.4},
        {"C4", {turn("mover", dir * 120, 0.625, 0, easeOutSine)}, 1.625},
        {"C5", {turn("mover", dir * 300, 1.75, 0, easeInOutSine)}, 1.75},
        {"C6", {turn("mover", dir * -120, 0.625, 0, easeOutSine)}, 1.625},
        {"C7", {turn("mover", dir * 300, 1.75, 0, easeInOutSine)}, 1.75},
        {"C8", {turn("mover", dir * -120, 0.625, 0, easeOutSine)}, 1.625},
        {"C9", {turn("mover", dir * -240, 1.4, 0, easeInOutSine)}, 1.4},
        {"C10", {turn("mover", dir * 120, 0.625, 0, easeOutSine)}, 1.625},
        {"C11", {turn("mover", dir * -240, 1.4, 0, easeInOutSine)}, 1.4},
        {"C12", {turn("mover", dir * 120, 0.625, 0, easeOutSine)}, 1.625},
    });
  }
};

LEVEL_SCRIPT(Level_18)
