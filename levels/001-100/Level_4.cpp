// Level 4 (rotors, a shape of its own): a platform and its fruit tray turn together through long
// swings; each cycle leaves them a quarter turn further on.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_4 : public LevelScript {
 public:
  Level_4() {
    LevelDefinition& head = define(4, rotors::mover_and_tray);
    head.draw_dir(-1, 1);
    const Names& both = rotors::mover_and_tray;
    // clang-format off
    head.routine("SpeedBoostRoutine").cycle(6, {
        {"C1",    {turn(both, dir * -450, 3, 0, easeInOutQuad)}, 3.75},
        {"C2 x2", {turn(both, dir * 495, 3.3, 0, easeInOutQuad)}, 4.05},
        {"C4",    {turn(both, dir * -450, 3, 0, easeInOutQuad)}, 3.75},
        {"C5",    {turn(both, dir * 495, 3.3, 0, easeInOutQuad)}, 4.05},
        {"C6",    {turn(both, dir * -495, 3.3, 0, easeInOutQuad)}, 4.05},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_4)
