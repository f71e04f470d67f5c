// Level 73 (counter-rotors): the same bouncing turn every step, the pair in opposite senses; only the
// sign changes, in runs of one to three steps.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_73 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_73() {
    LevelDefinition& head = define(73);
    head.draw_dir(-115, 115);
    const Row plus = form({turn("mover1", dir, a, 0, easeOutBounce), turn("mover2", -dir, a, 0, easeOutBounce)});
    const Row minus = form({turn("mover1", -dir, a, 0, easeOutBounce), turn("mover2", dir, a, 0, easeOutBounce)});
    head.routine("rotateRutine").cycle(14, {
        {"C1",     {plus}, b},
        {"C2 x2",  {minus}, b},
        {"C4",     {plus}, b},
        {"C5 x2",  {minus}, b},
        {"C7 x2",  {plus}, b},
        {"C9",     {minus}, b},
        {"C10 x3", {plus}, b},
        {"C13 x2", {minus}, b},
    });
  }

 private:
  Seconds a = 1.25, b = 1.625;
};

LEVEL_SCRIPT(Level_73)
