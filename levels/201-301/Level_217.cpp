// Level 217 (counter-rotors, a shape of its own): two objects turn against each other by 115
// degrees with a bounce, in an irregular order of senses; the cycle nets 0.
#include "levels/families/counter_rotors.h"

using namespace steps;
using enum EaseType;

class Level_217 : public LevelScript {
 public:
  Level_217() {
    LevelDefinition& head = define(217, counter_rotors::two_movers);
    head.draw_dir(-115, 115);
    // clang-format off
    const Step on = {"C1", {turn("mover1", dir, a, 0, easeOutBounce), turn("mover2", -dir, a, 0, easeOutBounce)}, b};
    const Step back = {"C2 x2", {turn("mover1", -dir, a, 0, easeOutBounce), turn("mover2", dir, a, 0, easeOutBounce)}, b};
    head.routine("rotateRutine").cycle(14, {
        on,
        back,
        {"C4", on},
        {"C5 x2", back},
        {"C7 x2", on},
        {"C9", back},
        {"C10 x3", on},
        {"C13 x2", back},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.25, b = 2;
};

LEVEL_SCRIPT(Level_217)
