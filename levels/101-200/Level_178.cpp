// Level 178 (counter-rotor with a bomb slider): the turning cycle of Level 145 beside a bomb that
// crosses under the pair on a beat that fits the cycle seven times.
#include "levels/101-200/Level_178.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_178(LevelDefinition& head, const Level_178_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine("moverBombRoutine").cycle(2, {
      {"C1", {move_to("mover4", {-1.35, -1.1}, 1.1, 0, k.bomb_ease)}, 1.9},
      {"C2", {move_to("mover4", {1.35, -1.1}, 1.1, 0, k.bomb_ease)}, 1.9},
  });
  rotateRutine_of_Level_145(head, k.turning);
}

class Level_178 : public LevelScript {
 public:
  Level_178() {
    scheme_of_Level_178(define(178, {"mover1", "mover2", "mover4"}), {.turning = {.first = "mover1", .second = "mover2", .a = a, .b = b},
                                      .bomb_ease = linear});
  }

 private:
  Seconds a = 1, b = 0.9;
};

LEVEL_SCRIPT(Level_178)
