// Level 240 (corner walkers): spinning walkers go round a diamond, eleven corners one way and three
// the other per cycle; the cycle's turns add up to six whole turns, in the sense the draw picks.
#include "levels/201-301/Level_240.h"

#include <string>
#include <vector>

using namespace steps;
using enum EaseType;
using Side = RoutineTable::Side;

namespace {

// The diamond's corners about (0, 1.6).
constexpr Point R{1.9, 1.6}, B{0, -0.3}, L{-1.9, 1.6}, T{0, 3.5};

// The opposite corner: right and left exchanged, top and bottom exchanged.
Point opposite(Point p) {
  if (p == R) return L;
  if (p == L) return R;
  if (p == T) return B;
  return T;
}

// One move step per layout, the odd steps (1, 3, ...) sent to the opposite corners if asked.
Steps walk(const std::vector<Layout>& layouts, bool odd_steps_opposite, Seconds a, Seconds b) {
  const Names walkers = {"mover1", "mover2", "mover3", "mover4"};
  std::vector<Step> out;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    Layout targets = layouts[i];
    if (odd_steps_opposite && i % 2 == 0) {
      for (Point& p : targets) p = opposite(p);
    }
    out.emplace_back("C" + std::to_string(i + 1), std::initializer_list<Row>{move_to(walkers, targets, a, 0, easeInOutSine)}, b);
  }
  return Steps(out);
}

}  // namespace

void scheme_of_Level_240(LevelDefinition& head, const Level_240_Scheme& k) {
  head.draw_pair();
  const Names walkers = {"mover1", "mover2", "mover3", "mover4"};
  const Steps spin = {
      {"C1 x4",  {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C5 x2",  {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C7 x6",  {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C13",    {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C14",    {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
  };
  // The layouts of moverRoutine's steps 1 to 14, for mover1 to mover4.
  const Layout P1 = {R, B, L, T}, P2 = {B, L, T, R}, P3 = {L, T, R, B}, P4 = {T, R, B, L};
  const std::vector<Layout> layouts = {P1, P2, P3, P4, P3, P2, P3, P4, P1, P2, P3, P4, P3, P4};

  head.routine("rotatorRoutine", Side::if_true).cycle(14, spin);
  head.routine("moverRoutine", Side::if_true).cycle(14, walk(layouts, false, k.a, k.b));
  // The mirror pair: every angle negated; the even steps as moverRoutine's, the odd ones to the
  // opposite corners.
  head.routine("rotator_False_Routine", Side::if_false).cycle(14, negated(spin));
  head.routine("mover_False_Routine", Side::if_false).cycle(14, walk(layouts, true, k.a, k.b));
}

class Level_240 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"};

  Level_240() { scheme_of_Level_240(define(240), {.a = a, .b = b}); }

 private:
  Seconds a = 1.45, b = 1.65;
};

LEVEL_SCRIPT(Level_240)
