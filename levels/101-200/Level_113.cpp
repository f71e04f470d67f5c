// Level 113 (rotor): long turns of 440 alternate with quarter turns; the cycle's turns add up to 0.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_113 : public LevelScript {
 public:
  Reference mover{this, "mover"};

  Level_113() {
    LevelDefinition& head = define(113);
    head.draw_dir(-1, 1);
    head.routine("rotateRutine").cycle(12, {
        {"C1",  {turn("mover", dir * -440, a, 0, easeInOutQuad)}, b},
        {"C2",  {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C3",  {turn("mover", dir * 440, a, 0, easeInOutQuad)}, b},
        {"C4",  {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
        {"C5",  {turn("mover", dir * -440, a, 0, easeInOutQuad)}, b},
        {"C6",  {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
        {"C7",  {turn("mover", dir * 440, a, 0, easeInOutQuad)}, b},
        {"C8",  {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C9",  {turn("mover", dir * 440, a, 0, easeInOutQuad)}, b},
        {"C10", {turn("mover", dir * -90, c, 0, easeOutQuart)}, d},
        {"C11", {turn("mover", dir * -440, a, 0, easeInOutQuad)}, b},
        {"C12", {turn("mover", dir * 90, c, 0, easeOutQuart)}, d},
    });
  }

 private:
  Seconds a = 1.9, b = 1.975, c = 0.75, d = 1.13;
};

LEVEL_SCRIPT(Level_113)
