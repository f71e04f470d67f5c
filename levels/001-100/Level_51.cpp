// Level 51 (rotor): one object makes four bouncing turns with pauses between; each cycle leaves it
// turned a further -10 x dir.
#include "levels/001-100/Level_51.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_51(LevelDefinition& head, const Names& movers, const Level_51_Times& k) {
  head.draw_dir(-1, 1);
  head.routine("rotateRutine").cycle(8, {
      {"C1", {turn(movers, dir * -230, k.c1, 0, easeOutBounce)}, k.c1},
      {"C2", {}, k.pause},
      {"C3", {turn(movers, dir * 270, k.c3, 0, easeOutBounce)}, k.c3},
      {"C4", {}, k.pause},
      {"C5", {turn(movers, dir * -360, k.c5, 0, easeOutBounce)}, k.c5},
      {"C6", {}, k.pause},
      {"C7", {turn(movers, dir * 310, k.c7, 0, easeOutBounce)}, k.c7},
      {"C8", {}, k.pause},
  });
}

class Level_51 : public LevelScript {
 public:
  Level_51() { scheme_of_Level_51(define(51, {"mover1"}), "mover1", times_of_Level_51); }
};

LEVEL_SCRIPT(Level_51)
