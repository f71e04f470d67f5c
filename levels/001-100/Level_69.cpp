// Level 69 (rotor): three objects turn together by -dir and dir x 1.65 (125 and 206.25 degrees);
// the cycle's turns add up to 0.65 x dir.
#include "levels/001-100/Level_69.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_69(LevelDefinition& head, const Level_69_Scheme& k) {
  head.draw_dir(-125, 125);
  head.routine("rotateRutine").cycle(8, {
      {"C1", {turn(k.movers, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C2", {turn(k.movers, dir * k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C3", {turn(k.movers, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C4", {turn(k.movers, dir * k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C5", {turn(k.movers, -dir, k.a, 0, easeInOutSine)}, k.a},
      {"C6", {turn(k.movers, dir, k.a, 0, easeInOutSine)}, k.a},
      {"C7", {turn(k.movers, dir * -k.factor, k.a, 0, easeInOutSine)}, k.a},
      {"C8", {turn(k.movers, dir, k.a, 0, easeInOutSine)}, k.a},
  });
}

class Level_69 : public LevelScript {
 public:
  Level_69() { scheme_of_Level_69(define(69, {"mover1", "mover2", "mover3"}), {.movers = {"mover1", "mover2", "mover3"}, .a = a, .factor = 1.65}); }

 private:
  Seconds a = 0.95;
};

LEVEL_SCRIPT(Level_69)
