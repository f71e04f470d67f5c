// Level 115 (counter-rotors): a pair turns by a turn and a quarter and by full turns in opposite senses,
// all easing out.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_115 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"};

  Level_115() {
    LevelDefinition& head = define(115);
    head.draw_dir(-450, 450);
    head.routine("rotate1Rutine").cycle(6, {
        {"C1",    {turn("mover1", -dir, 2.275, 0, easeOutSine),
                   turn("mover2", dir, 2.275, 0, easeOutSine)}, 2.675},
        {"C2",    {turn("mover1", dir / 1.25, 1.75, 0, easeOutSine),
                   turn("mover2", dir / -1.25, 1.75, 0, easeOutSine)}, 2.15},
        {"C3",    {turn("mover1", dir, 2.275, 0, easeOutSine),
                   turn("mover2", -dir, 2.275, 0, easeOutSine)}, 2.675},
        {"C4",    {turn("mover1", -dir, 2.275, 0, easeOutSine),
                   turn("mover2", dir, 2.275, 0, easeOutSine)}, 2.675},
        {"C5 x2", {turn("mover1", dir / 1.25, 1.75, 0, easeOutSine),
                   turn("mover2", dir / -1.25, 1.75, 0, easeOutSine)}, 2.15},
    });
  }
};

LEVEL_SCRIPT(Level_115)
