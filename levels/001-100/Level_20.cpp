// Level 20 (hub and satellites): the hub, its orange and three satellites make a full turn, then
// the hub and the orange turn a third of a turn back; the cycle's turns add up to 0.
#include "levels/001-100/Level_20.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_20(LevelDefinition& head, const Level_20_Scheme& k) {
  head.draw_dir(-360, 360);
  const Names all = {"mover", "mover1", "mover2", "mover3", k.with_hub};
  const Names hub = {"mover", k.with_hub};
  // The turn back starts in the frame in which the full turn ends: the wait of C1 is its turn time.
  const Steps block = {
      {"C1", {turn(all, -dir, k.a, 0, k.full_ease)}, k.a},
      {"C2", {turn(hub, dir / 3, k.back_time, 0, k.back_ease)}, k.back_wait},
  };
  head.routine("rotateRutine").cycle(12, in_sign_order(block, {plus * 2, minus, plus, minus * 2}));
}

class Level_20 : public LevelScript {
 public:
  Level_20() {
    scheme_of_Level_20(define(20, {"mover", "mover1", "mover2", "mover3", "moverOrange"}), {.with_hub = "moverOrange",
                                    .a = a,
                                    .full_ease = easeInOutCubic,
                                    .back_time = 0.8,
                                    .back_ease = easeInOutCubic,
                                    .back_wait = 1.65});
  }

 private:
  Seconds a = 2.55;
};

LEVEL_SCRIPT(Level_20)
