// Level 124 (wave sliders): a column of seven moves from side to side, each starting 0.15 s after the
// one above it, overshooting at the end.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_124 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"}, mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"};

  Level_124() {
    LevelDefinition& head = define(124);
    head.routine("moversRoutine").cycle(2, {
        {"C1", {move_to("mover1", {1.25, 3.7}, a, 0, easeOutBack),
                move_to("mover2", {1.25, 2.85}, a, 0.15, easeOutBack),
                move_to("mover3", {1.25, 2.05}, a, 0.3, easeOutBack),
                move_to("mover4", {1.25, 1.25}, a, 0.45, easeOutBack),
                move_to("mover5", {1.25, 0.45}, a, 0.6, easeOutBack),
                move_to("mover6", {1.25, -0.35}, a, 0.75, easeOutBack),
                move_to("mover7", {1.25, -1.2}, a, 0.9, easeOutBack)}, b},
        {"C2", {move_to("mover1", {-1.25, 3.7}, a, 0, easeOutBack),
                move_to("mover2", {-1.25, 2.85}, a, 0.15, easeOutBack),
                move_to("mover3", {-1.25, 2.05}, a, 0.3, easeOutBack),
                move_to("mover4", {-1.25, 1.25}, a, 0.45, easeOutBack),
                move_to("mover5", {-1.25, 0.45}, a, 0.6, easeOutBack),
                move_to("mover6", {-1.25, -0.35}, a, 0.75, easeOutBack),
                move_to("mover7", {-1.25, -1.2}, a, 0.9, easeOutBack)}, b},
    });
  }

 private:
  Seconds a = 0.7, b = 1.9;
};

LEVEL_SCRIPT(Level_124)
