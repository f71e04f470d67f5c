// Level 9 (layout morph): four bombs pull in to an inner square and spring out to an outer one; each
// time they spring out the plum makes three quarters of a turn, starting half a second in.
#include "levels/001-100/Level_9.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_9(LevelDefinition& head, const Level_9_Scheme& k) {
  head.draw_dir(-1, 1);
  const Names bombs = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4"};
  const Layout inner = {{-1.45, 3.2}, {1.45, 3.2}, {1.45, 0.3}, {-1.45, 0.3}};
  const Layout outer = {{-1.85, 3.6}, {1.85, 3.6}, {1.85, -0.1}, {-1.85, -0.1}};
  head.routine("moveBombRutine")
      .opening(1, {
          {"O1", {turn("moverPlum", dir * -90, 0.5, 0.5, easeInSine)}, 0.5},
      })
      .cycle(4, {
          {"C1", {move_to(bombs, inner, 0.4, 0, easeInExpo)}, 1.5},
          {"C2", {turn("moverPlum", dir * 270, 1.5, 0.5, easeInSine),
              move_to(bombs, outer, k.d, k.out_delay, easeOutBounce)}, 1.5},
          {"C3", {move_to(bombs, inner, 0.4, 0, easeInExpo)}, 1.5},
          {"C4", {turn("moverPlum", dir * -270, 1.5, 0.5, easeInSine),
              move_to(bombs, outer, k.d, k.out_delay, easeOutBounce)}, 1.5},
      });
}

class Level_9 : public LevelScript {
 public:
  Level_9() { scheme_of_Level_9(define(9, references_of_Level_9), {.d = d, .out_delay = 0}); }

 private:
  Seconds d = 0.45;
};

LEVEL_SCRIPT(Level_9)
