// Level 123 (rotors, a shape of its own): two objects turn together by 310 and spring back 110; the
// cycle's turns add up to dir x -600.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_123 : public LevelScript {
 public:
  Level_123() {
    LevelDefinition& head = define(123, {"moverBkMn", "moverPl"});
    head.draw_dir(-1, 1);
    const Names both = head.references();
    // clang-format off
    head.routine("rotateRutine").cycle(18, {
        {"C1",  {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C2",  {turn(both, dir * 110, c, 0, spring)}, d},
        {"C3",  {turn(both, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C4",  {turn(both, dir * -110, c, 0, spring)}, d},
        {"C5",  {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C6",  {turn(both, dir * 110, c, 0, spring)}, d},
        {"C7",  {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C8",  {turn(both, dir * 110, c, 0, spring)}, d},
        {"C9",  {turn(both, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C10", {turn(both, dir * -110, c, 0, spring)}, d},
        {"C11", {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C12", {turn(both, dir * 110, c, 0, spring)}, d},
        {"C13", {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C14", {turn(both, dir * 110, c, 0, spring)}, d},
        {"C15", {turn(both, dir * -310, a, 0, easeInOutQuad)}, b},
        {"C16", {turn(both, dir * 110, c, 0, spring)}, d},
        {"C17", {turn(both, dir * 310, a, 0, easeInOutQuad)}, b},
        {"C18", {turn(both, dir * -110, c, 0, spring)}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.6, b = 1.65, c = 0.5, d = 1.15;
};

LEVEL_SCRIPT(Level_123)
