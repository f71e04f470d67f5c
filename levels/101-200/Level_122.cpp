// Level 122 (hub and satellites): two satellites turn one way, two with the hub the other way; the hub
// starts later and turns faster.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_122 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"},
      mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_122() {
    LevelDefinition& head = define(122);
    head.draw_dir(-90, 90);
    head.routine("moverRoutine").cycle(7, {
        {"C1 x2", {turn({"mover1", "mover4"}, -dir, a, 0, easeInExpo),
                   turn({"mover2", "mover3"}, dir, a, 0, easeInExpo),
                   turn("mover0", dir, b, d, easeInExpo)}, c},
        {"C3",    {turn({"mover1", "mover4"}, dir, a, 0, easeInExpo),
                   turn({"mover2", "mover3"}, -dir, a, 0, easeInExpo),
                   turn("mover0", -dir, b, d, easeInExpo)}, c},
        {"C4",    {turn({"mover1", "mover4"}, -dir, a, 0, easeInExpo),
                   turn({"mover2", "mover3"}, dir, a, 0, easeInExpo),
                   turn("mover0", dir, b, d, easeInExpo)}, c},
        {"C5 x3", {turn({"mover1", "mover4"}, dir, a, 0, easeInExpo),
                   turn({"mover2", "mover3"}, -dir, a, 0, easeInExpo),
                   turn("mover0", -dir, b, d, easeInExpo)}, c},
    });
  }

 private:
  Seconds a = 1.1, b = 0.95, c = 2.15, d = 0.65;
};

LEVEL_SCRIPT(Level_122)
