// Level 153 (hub and satellites): all five objects turn a quarter turn at every step, the hub a
// little after the satellites; each cycle nets a quarter turn for every object.
#include "levels/101-200/Level_153.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_153(LevelDefinition& head, const Level_153_Scheme& k) {
  head.draw_dir(-90, 90);
  // Form A: mover1 and mover4 by -dir, mover2, mover3 and the hub by dir; form B its mirror image.
  auto form = [&k](const char* label, Angle one_four, Angle two_three) {
    return Step(label, {turn({"mover1", "mover4"}, one_four, k.satellite_time, 0, easeInExpo),
                        turn({"mover2", "mover3"}, two_three, k.satellite_time, 0, easeInExpo),
                        turn("mover0", two_three, k.hub_time, k.hub_delay, easeInExpo)}, k.wait);
  };
  head.routine("moverRoutine").cycle(7, {
      form("C1 x2", -dir, dir),
      form("C3", dir, -dir),
      form("C4", -dir, dir),
      form("C5 x3", dir, -dir),
  });
}

class Level_153 : public LevelScript {
 public:
  Reference mover0{this, "mover0"}, mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"},
      mover4{this, "mover4"};

  Level_153() { scheme_of_Level_153(define(153), {.satellite_time = a, .hub_time = b, .hub_delay = d, .wait = c}); }

 private:
  Seconds a = 1.1, b = 1.25, c = 2.05, d = 0.45;
};

LEVEL_SCRIPT(Level_153)
