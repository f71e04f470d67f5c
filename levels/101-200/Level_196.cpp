// Level 196 (hub and satellites): all five make full turns together; between them the hub pair turns
// back a third of a turn.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_196 : public LevelScript {
 public:
  Reference mover{this, "mover"}, mover1{this, "mover1"},
      mover2{this, "mover2"}, mover3{this, "mover3"}, moverGreenApple{this, "moverGreenApple"};

  Level_196() {
    LevelDefinition& head = define(196);
    head.draw_dir(-360, 360);
    head.routine("rotateRutine").cycle(12, {
        {"C1",  {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, -dir, a, 0, easeInOutQuart)}, a},
        {"C2",  {turn({"mover", "moverGreenApple"}, dir / 3, b, 0, easeOutQuart)}, c},
        {"C3",  {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, -dir, a, 0, easeInOutQuart)}, a},
        {"C4",  {turn({"mover", "moverGreenApple"}, dir / 3, b, 0, easeOutQuart)}, c},
        {"C5",  {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, dir, a, 0, easeInOutQuart)}, a},
        {"C6",  {turn({"mover", "moverGreenApple"}, dir / -3, b, 0, easeOutQuart)}, c},
        {"C7",  {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, -dir, a, 0, easeInOutQuart)}, a},
        {"C8",  {turn({"mover", "moverGreenApple"}, dir / 3, b, 0, easeOutQuart)}, c},
        {"C9",  {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, dir, a, 0, easeInOutQuart)}, a},
        {"C10", {turn({"mover", "moverGreenApple"}, dir / -3, b, 0, easeOutQuart)}, c},
        {"C11", {turn({"mover", "mover1", "mover2", "mover3", "moverGreenApple"}, dir, a, 0, easeInOutQuart)}, a},
        {"C12", {turn({"mover", "moverGreenApple"}, dir / -3, b, 0, easeOutQuart)}, c},
    });
  }

 private:
  Seconds a = 2.45, b = 0.85, c = 1.15;
};

LEVEL_SCRIPT(Level_196)
