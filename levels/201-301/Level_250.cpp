// Level 250 (wave rotor): four objects turn by the same angle as a wave 0.1 s apart, five times one
// way and seven the other in a cycle; the cycle's turns add up to 2 x dir.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_250 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_250() {
    LevelDefinition& head = define(250);
    head.draw_dir(-120, 120);
    const Row back = form({turn("mover1", -dir, a, 0, spring), turn("mover2", -dir, a, 0.1, spring),
                           turn("mover3", -dir, a, 0.2, spring), turn("mover4", -dir, a, 0.3, spring)});
    const Row on = form({turn("mover1", dir, a, 0, spring), turn("mover2", dir, a, 0.1, spring),
                         turn("mover3", dir, a, 0.2, spring), turn("mover4", dir, a, 0.3, spring)});
    head.routine("rotateRutine").cycle(12, {
        {"C1 x2",  {back}, b},
        {"C3 x3",  {on}, b},
        {"C6 x2",  {back}, b},
        {"C8",     {on}, b},
        {"C9",     {back}, b},
        {"C10 x3", {on}, b},
    });
  }

 private:
  Seconds a = 1.35, b = 2.1;
};

LEVEL_SCRIPT(Level_250)
