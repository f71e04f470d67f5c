// Level 101 (counter-rotors): a pair turns by dir in opposite senses; each object's turns add up to 0.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_101 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_101() {
    LevelDefinition& head = define(101);
    head.draw_dir(-135, 135);
    head.routine("rotateRutine").cycle(14, {
        {"C1",     {turn("mover1", dir, a, 0, easeInCubic),
                    turn("mover2", -dir, a, 0, easeInCubic)}, b},
        {"C2 x2",  {turn("mover1", -dir, a, 0, easeInCubic),
                    turn("mover2", dir, a, 0, easeInCubic)}, b},
        {"C4",     {turn("mover1", dir, a, 0, easeInCubic),
                    turn("mover2", -dir, a, 0, easeInCubic)}, b},
        {"C5 x2",  {turn("mover1", -dir, a, 0, easeInCubic),
                    turn("mover2", dir, a, 0, easeInCubic)}, b},
        {"C7 x2",  {turn("mover1", dir, a, 0, easeInCubic),
                    turn("mover2", -dir, a, 0, easeInCubic)}, b},
        {"C9",     {turn("mover1", -dir, a, 0, easeInCubic),
                    turn("mover2", dir, a, 0, easeInCubic)}, b},
        {"C10 x3", {turn("mover1", dir, a, 0, easeInCubic),
                    turn("mover2", -dir, a, 0, easeInCubic)}, b},
        {"C13 x2", {turn("mover1", -dir, a, 0, easeInCubic),
                    turn("mover2", dir, a, 0, easeInCubic)}, b},
    });
  }

 private:
  Seconds a = 0.9, b = 1;
};

LEVEL_SCRIPT(Level_101)
