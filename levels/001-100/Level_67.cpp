// Level 67 (counter-rotors): a long turn in which the bomb turns further, two spring turns and a
// pause, six times with the signs of the table; the cycle leaves the pair turned.
#include "levels/001-100/Level_67.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_67(LevelDefinition& head, const Level_67_Scheme& k) {
  head.draw_dir(-1, 1);
  const Row long_back = form({turn("mover", dir * -315, k.a, 0, easeOutSine), turn("moverBomb", dir * 415, k.a, 0, easeOutSine)});
  const Row long_on = form({turn("mover", dir * 315, k.a, 0, easeOutSine), turn("moverBomb", dir * -415, k.a, 0, easeOutSine)});
  const Row kick_on = form({turn("mover", dir * 125, k.c, 0, spring), turn("moverBomb", dir * -125, k.c, 0, spring)});
  const Row kick_back = form({turn("mover", dir * -125, k.c, 0, spring), turn("moverBomb", dir * 125, k.c, 0, spring)});
  head.routine("rotateRutine").cycle(24, {
      {"C1",     {long_back}, k.b},
      {"C2 x2",  {kick_on}, k.d},
      {"C4",     {}, k.e},
      {"C5",     {long_back}, k.b},
      {"C6 x2",  {kick_on}, k.d},
      {"C8",     {}, k.e},
      {"C9",     {long_on}, k.b},
      {"C10 x2", {kick_back}, k.d},
      {"C12",    {}, k.e},
      {"C13",    {long_back}, k.b},
      {"C14",    {kick_on}, k.d},
      {"C15",    {kick_back}, k.d},
      {"C16",    {}, k.e},
      {"C17",    {long_on}, k.b},
      {"C18 x2", {kick_on}, k.d},
      {"C20",    {}, k.e},
      {"C21",    {long_on}, k.b},
      {"C22 x2", {kick_on}, k.d},
      {"C24",    {}, k.e},
  });
}

class Level_67 : public LevelScript {
 public:
  Level_67() { scheme_of_Level_67(define(67, references_of_Level_67), {.a = a, .b = b, .c = c, .d = d, .e = e}); }

 private:
  Seconds a = 2.1, b = 2.2, c = 1.15, d = 1.25, e = 0.15;
};

LEVEL_SCRIPT(Level_67)
