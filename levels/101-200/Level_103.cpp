// Level 103 (hub and satellites): two satellites turn one way, two with the hub the other way; the hub
// takes longer, easing back.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_103 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"},
      mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_103() {
    LevelDefinition& head = define(103);
    head.draw_dir(-90, 90);
    head.routine("moverRoutine").cycle(7, {
        {"C1 x2", {turn({"mover1", "mover4"}, -dir, 1.1, 0, easeInExpo),
                   turn({"mover2", "mover3"}, dir, 1.1, 0, easeInExpo),
                   turn("mover0", dir, 1.3, 0, easeOutBack)}, 2},
        {"C3",    {turn({"mover1", "mover4"}, dir, 1.1, 0, easeInExpo),
                   turn({"mover2", "mover3"}, -dir, 1.1, 0, easeInExpo),
                   turn("mover0", -dir, 1.3, 0, easeOutBack)}, 2},
        {"C4",    {turn({"mover1", "mover4"}, -dir, 1.1, 0, easeInExpo),
                   turn({"mover2", "mover3"}, dir, 1.1, 0, easeInExpo),
                   turn("mover0", dir, 1.3, 0, easeOutBack)}, 2},
        {"C5 x3", {turn({"mover1", "mover4"}, dir, 1.1, 0, easeInExpo),
                   turn({"mover2", "mover3"}, -dir, 1.1, 0, easeInExpo),
                   turn("mover0", -dir, 1.3, 0, easeOutBack)}, 2},
    });
  }
};

LEVEL_SCRIPT(Level_103)
