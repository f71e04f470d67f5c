// Level 5 (sliders): a stack of three drops one by one with a bounce and rises together.
#include "levels/001-100/Level_5.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_5(LevelDefinition& head, const Level_5_Scheme& k) {
  head.routine("mover1Routine").cycle(2, {
      {"C1", {move_to("mover1", {0, -0.9400002}, 0.5, 0, easeOutBounce),
              move_to("mover2", {0, -0.07000017}, 0.5, 0.5, easeOutBounce),
              move_to("mover3", {0, 0.83}, 0.5, 1, easeOutBounce)}, k.drop_wait},
      {"C2", {move_to({"mover3", "mover2", "mover1"}, {{0, 3.7}, {0, 2.8}, {0, 1.9}}, k.rise_time, 0, easeOutExpo)},
       k.rise_wait},
  });
}

class Level_5 : public LevelScript {
 public:
  Level_5() { scheme_of_Level_5(define(5, references_of_Level_5), {.drop_wait = 1.75, .rise_time = 1, .rise_wait = 1.1}); }
};

LEVEL_SCRIPT(Level_5)
