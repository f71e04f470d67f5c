// Level 49 (rotor): two objects turn together by dir or -dir (110 degrees) in a pattern of signs;
// the cycle's turns add up to 0.
#include "levels/001-100/Level_49.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_49(LevelDefinition& head, const Level_49_Scheme& k) {
  head.draw_dir(k.dir_low, -k.dir_low);
  head.routine("rotateRutine").cycle(14, {
      {"C1 x2",  {turn(k.movers, dir, k.a, 0, easeInBack)}, k.b},
      {"C3",     {turn(k.movers, -dir, k.a, 0, easeInBack)}, k.b},
      {"C4 x2",  {turn(k.movers, dir, k.a, 0, easeInBack)}, k.b},
      {"C6 x3",  {turn(k.movers, -dir, k.a, 0, easeInBack)}, k.b},
      {"C9 x2",  {turn(k.movers, dir, k.a, 0, easeInBack)}, k.b},
      {"C11 x3", {turn(k.movers, -dir, k.a, 0, easeInBack)}, k.b},
      {"C14",    {turn(k.movers, dir, k.a, 0, easeInBack)}, k.b},
  });
}

class Level_49 : public LevelScript {
 public:
  Level_49() { scheme_of_Level_49(define(49, {"mover1", "mover2"}), {.movers = {"mover1", "mover2"}, .dir_low = -110, .a = a, .b = b}); }

 private:
  Seconds a = 1, b = 1.65;
};

LEVEL_SCRIPT(Level_49)
