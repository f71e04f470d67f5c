// Level 13 (rotor): one object swings by 440 and kicks back a quarter turn; the cycle's turns add up to 0.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_13 : public LevelScript {
 public:
  Reference mover{this, "mover"};

  Level_13() {
    LevelDefinition& head = define(13);
    head.draw_dir(-1, 1);
    head.routine("rotateRutine").cycle(12, {
        {"C1", {turn("mover", dir * -440, a, 0, easeInOutSine)}, b},
        {"C2", {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C3", {turn("mover", dir * 440, a, 0, easeInOutSine)}, b},
        {"C4", {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
        {"C5", {turn("mover", dir * -440, a, 0, easeInOutSine)}, b},
        {"C6", {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
        {"C7", {turn("mover", dir * 440, a, 0, easeInOutSine)}, b},
        {"C8", {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C9", {turn("mover", dir * 440, a, 0, easeInOutSine)}, b},
        {"C10", {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C11", {turn("mover", dir * -440, a, 0, easeInOutSine)}, b},
        {"C12", {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
    });
  }

 private:
  Seconds a = 3, b = 3.05, c = 1, d = 2;
};

LEVEL_SCRIPT(Level_13)
