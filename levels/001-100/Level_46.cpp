// Level 46 (counter-rotors, a shape of its own): a pair turns in opposite senses by unequal angles,
// long smooth turns alternating with short spring turns; the cycle leaves them turned, so they
// drift.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_46 : public LevelScript {
 public:
  Level_46() {
    LevelDefinition& head = define(46, {"moverOr", "moverPl"});
    head.draw_dir(-1, 1);
    const Names bars = head.references();
    const std::string &orange = bars.list[0], &plum = bars.list[1];
    const Row long_back =
        form({turn(orange, dir * -235, a, 0, easeInOutSine), turn(plum, dir * 315, a, 0, easeInOutSine)});
    const Row long_on =
        form({turn(orange, dir * 260, a, 0, easeInOutSine), turn(plum, dir * -340, a, 0, easeInOutSine)});
    const Row kick_on = form({turn(orange, dir * 90, c, 0, spring), turn(plum, dir * -110, c, 0, spring)});
    const Row kick_back = form({turn(orange, dir * -90, c, 0, spring), turn(plum, dir * 110, c, 0, spring)});
    // clang-format off
    head.routine("rotateRutine").cycle(9, {
        {"C1",    {long_back}, b},
        {"C2",    {kick_on}, d},
        {"C3",    {long_on}, b},
        {"C4",    {kick_back}, d},
        {"C5",    {long_back}, b},
        {"C6 x2", {kick_on}, d},
        {"C8",    {long_on}, b},
        {"C9",    {kick_back}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.6, b = 1.6, c = 0.85, d = 1.05;
};

LEVEL_SCRIPT(Level_46)
