// Level 123 (rotors, a shape of its own): two objects turn together by 310 and spring back 110; the
// cycle's turns add up to dir x -600.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

// The constructor fills one routine with nine pairs of steps, a long eased turn and then a
// springing turn against it, with both objects named in one turn so that they share angle, time
// and ease. Each pair nets 200 degrees in the sense of its long turn. Six pairs go one way and
// three the other, so the objects do not end a cycle at the angle where they began it.
class Level_123 : public LevelScript {
 public:
  Level_123() {
    LevelDefinition& head = define(123, {"moverBkMn", "moverPl"});
    // Here dir is only a sign, since the table holds the degrees; drawing the other value mirrors
    // the whole cycle.
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(18, {
        {"C1",  {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C2",  {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C3",  {turn({"moverBkMn", "moverPl"}, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C4",  {turn({"moverBkMn", "moverPl"}, dir * -110, c, 0, spring)}, d},
        {"C5",  {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C6",  {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C7",  {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C8",  {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C9",  {turn({"moverBkMn", "moverPl"}, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C10", {turn({"moverBkMn", "moverPl"}, dir * -110, c, 0, spring)}, d},
        {"C11", {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C12", {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C13", {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C14", {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C15", {turn({"moverBkMn", "moverPl"}, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C16", {turn({"moverBkMn", "moverPl"}, dir * 110, c, 0, spring)}, d},
        {"C17", {turn({"moverBkMn", "moverPl"}, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C18", {turn({"moverBkMn", "moverPl"}, dir * -110, c, 0, spring)}, d},
    });
    // clang-format on
  }

 private:
  // The long turn (a) fills nearly all of its wait b, leaving 0.05 s before the spring, while the
  // spring (c) rests 0.65 s of d. Raising a alone beyond 1.65 would make the two turns overlap.
  Seconds a = 1.6, b = 1.65, c = 0.5, d = 1.15;
};

LEVEL_SCRIPT(Level_123)
