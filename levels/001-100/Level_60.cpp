// Level 60 (counter-rotors, a shape of its own): a pair kicks by a third of dir and turns a full
// dir the other way, in nine signed pairs; the cycle leaves them turned by two thirds of dir.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_60 : public LevelScript {
 public:
  Level_60() {
    LevelDefinition& head = define(60, counter_rotors::two_movers);
    head.draw_dir(270, -270);
    const Steps P = {
        {"C1", {turn("mover1", dir / 3, a, 0, easeInExpo), turn("mover2", dir / -3, a, 0, easeInExpo)}, b},
        {"C2", {turn("mover1", -dir, c, 0, easeOutSine), turn("mover2", dir, c, 0, easeOutSine)}, d},
    };
    // P N N P N N P P N
    head.routine("rotateRutine")
        .cycle(18, in_sign_order(P, {plus, minus * 2, plus, minus * 2, plus * 2, minus}));
  }

 private:
  Seconds a = 0.8, b = 1.05, c = 1.3, d = 1.6;
};

LEVEL_SCRIPT(Level_60)
