// Level 12 (hub and satellites): two pairs of satellites turn quarter turns in opposite senses and
// the hub follows the second pair late in each step; per cycle mover1 and mover4 turn by dir, the
// others by -dir.
#include "levels/001-100/Level_12.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_12(LevelDefinition& head, const Level_12_Scheme& k) {
  head.draw_dir(-90, 90);
  const Steps block = {
      {"C1", {turn({"mover1", "mover4"}, -dir, k.satellite_time, 0, k.satellite_ease),
              turn({"mover2", "mover3"}, dir, k.satellite_time, 0, k.satellite_ease),
              turn("mover0", dir, k.hub_time, k.hub_delay, easeInExpo)}, k.wait},
  };
  head.routine("moverRoutine").cycle(7, in_sign_order(block, {plus * 2, minus, plus, minus * 3}));
}

class Level_12 : public LevelScript {
 public:
  Level_12() { scheme_of_Level_12(define(12, references_of_Level_12), level_12_constants); }
};

LEVEL_SCRIPT(Level_12)
