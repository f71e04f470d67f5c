// Level 131 (sliders): two movers part to the sides and meet near the centre while a bomb crosses
// below them on its own beat.
#include "levels/101-200/Level_131.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_131(LevelDefinition& head, const Level_131_Scheme& k) {
  const Names movers = {"mover1", "mover2"};
  head.routine("moversRoutine").cycle(2, {
      {"C1", {move_to(movers, k.out, k.beat, 0, easeInOutSine)}, k.beat},
      {"C2", {move_to(movers, k.in, k.beat, 0, easeInOutSine)}, k.beat},
  });
  head.routine("moverBombRoutine").cycle(2, {
      {"C1", {move_to("mover3_Bomb", {-1.35, -0.89}, 0.75, 0, easeOutCubic)}, k.bomb_wait},
      {"C2", {move_to("mover3_Bomb", {1.35, -0.89}, 0.75, 0, easeOutCubic)}, k.bomb_wait},
  });
}

class Level_131 : public LevelScript {
 public:
  Level_131() {
    scheme_of_Level_131(define(131, references_of_Level_131), {.out = {{2.145, 0}, {-2.145, 0}},
                                      .in = {{0.075, 0}, {-0.075, 0}},
                                      .beat = 0.825,
                                      .bomb_wait = 1.5});
  }
};

LEVEL_SCRIPT(Level_131)
