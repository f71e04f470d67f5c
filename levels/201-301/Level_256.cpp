// Level 256 (counter-rotors, a shape of its own): two objects turn against each other by 1 1/4
// turns and by whole turns; each cycle leaves them 1.4 x dir apart further.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_256 : public LevelScript {
 public:
  Level_256() {
    LevelDefinition& head = define(256, counter_rotors::two_movers);
    head.draw_dir(-450, 450);
    // clang-format off
    const Step back = {"C1", {turn("mover1", -dir, a, 0, easeInOutSine), turn("mover2", dir, a, 0, easeInOutSine)}, b};
    const Step whole = {"C2", {turn("mover1", dir / 1.25, c, 0, easeInOutSine),
                               turn("mover2", dir / -1.25, c, 0, easeInOutSine)}, d};
    head.routine("rotate1Rutine").cycle(6, {
        back,
        whole,
        {"C3", {turn("mover1", dir, a, 0, easeInOutSine), turn("mover2", -dir, a, 0, easeInOutSine)}, b},
        {"C4", back},
        {"C5 x2", whole},
    });
    // clang-format on
  }

 private:
  Seconds a = 2.465, b = 2.565, c = 1.972, d = 2.072;
};

LEVEL_SCRIPT(Level_256)
