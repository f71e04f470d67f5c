// Level 67 (counter-rotors): a long turn in which the bomb turns further, two spring turns and a
// pause, six times with the signs of the table; the cycle leaves the pair turned.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_67 : public LevelScript {
 public:
  Reference mover{this, "mover"}, moverBomb{this, "moverBomb"};

  Level_67() {
    LevelDefinition& head = define(67);
    head.draw_dir(-1, 1);
    const Row long_back = form({turn("mover", dir * -315, a, 0, easeOutSine), turn("moverBomb", dir * 415, a, 0, easeOutSine)});
    const Row long_on = form({turn("mover", dir * 315, a, 0, easeOutSine), turn("moverBomb", dir * -415, a, 0, easeOutSine)});
    const Row kick_on = form({turn("mover", dir * 125, c, 0, spring), turn("moverBomb", dir * -125, c, 0, spring)});
    const Row kick_back = form({turn("mover", dir * -125, c, 0, spring), turn("moverBomb", dir * 125, c, 0, spring)});
    head.routine("rotateRutine").cycle(24, {
        {"C1",     {long_back}, b},
        {"C2 x2",  {kick_on}, d},
        {"C4",     {}, e},
        {"C5",     {long_back}, b},
        {"C6 x2",  {kick_on}, d},
        {"C8",     {}, e},
        {"C9",     {long_on}, b},
        {"C10 x2", {kick_back}, d},
        {"C12",    {}, e},
        {"C13",    {long_back}, b},
        {"C14",    {kick_on}, d},
        {"C15",    {kick_back}, d},
        {"C16",    {}, e},
        {"C17",    {long_on}, b},
        {"C18 x2", {kick_on}, d},
        {"C20",    {}, e},
        {"C21",    {long_on}, b},
        {"C22 x2", {kick_on}, d},
        {"C24",    {}, e},
    });
  }

 private:
  Seconds a = 2.1, b = 2.2, c = 1.15, d = 1.25, e = 0.15;
};

LEVEL_SCRIPT(Level_67)
