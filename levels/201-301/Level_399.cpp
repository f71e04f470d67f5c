// Level 399 (rotors, a shape of its own), a spare script outside the level slots: one object turns
// four whole turns one way and four back; the cycle nets 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_399 : public LevelScript {
 public:
  Level_399() {
    LevelDefinition& head = define(399, rotors::lone_mover);
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(2, {
        {"C1", {turn("mover", dir * -1440, a, 0, easeInOutSine)}, b},
        {"C2", {turn("mover", dir * 1440, a, 0, easeInOutSine)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 7.5, b = 7.55;
};

LEVEL_SCRIPT(Level_399)
