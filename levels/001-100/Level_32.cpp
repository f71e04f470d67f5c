// Level 32 (rotor): two objects turn together by a short turn and a long turn back, nine times a cycle.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_32 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_32() {
    LevelDefinition& head = define(32);
    head.draw_dir(300, -300);
    head.routine("rotateRutine").cycle(18, {
        {"C1", {turn({"mover1", "mover2"}, dir / 3, a, 0, easeInExpo)}, b},
        {"C2", {turn({"mover1", "mover2"}, -dir, c, 0, easeOutSine)}, d},
        {"C3", {turn({"mover1", "mover2"}, dir / -3, a, 0, easeInExpo)}, b},
        {"C4", {turn({"mover1", "mover2"}, dir, c, 0, easeOutSine)}, d},
        {"C5", {turn({"mover1", "mover2"}, dir / -3, a, 0, easeInExpo)}, b},
        {"C6", {turn({"mover1", "mover2"}, dir, c, 0, easeOutSine)}, d},
        {"C7", {turn({"mover1", "mover2"}, dir / 3, a, 0, easeInExpo)}, b},
        {"C8", {turn({"mover1", "mover2"}, -dir, c, 0, easeOutSine)}, d},
        {"C9", {turn({"mover1", "mover2"}, dir / -3, a, 0, easeInExpo)}, b},
        {"C10", {turn({"mover1", "mover2"}, dir, c, 0, easeOutSine)}, d},
        {"C11", {turn({"mover1", "mover2"}, dir / -3, a, 0, easeInExpo)}, b},
        {"C12", {turn({"mover1", "mover2"}, dir, c, 0, easeOutSine)}, d},
        {"C13", {turn({"mover1", "mover2"}, dir / 3, a, 0, easeInExpo)}, b},
        {"C14", {turn({"mover1", "mover2"}, -dir, c, 0, easeOutSine)}, d},
        {"C15", {turn({"mover1", "mover2"}, dir / 3, a, 0, easeInExpo)}, b},
        {"C16", {turn({"mover1", "mover2"}, -dir, c, 0, easeOutSine)}, d},
        {"C17", {turn({"mover1", "mover2"}, dir / -3, a, 0, easeInExpo)}, b},
        {"C18", {turn({"mover1", "mover2"}, dir, c, 0, easeOutSine)}, d},
    });
  }

 private:
  Seconds a = 0.85, b = 1.05, c = 1.3, d = 1.75;
};

LEVEL_SCRIPT(Level_32)
