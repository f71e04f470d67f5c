// Level 398 (hub and satellites, a shape of its own), a spare script outside the level slots: the
// eight spokes of a wheel flip half a turn together four times, then the hub turns 135 the same
// way; every cycle ends as it began.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_398 : public LevelScript {
 public:
  Level_398() {
    LevelDefinition& head = define(398, hub_and_satellites::main_hub_and_eight_satellites);
    head.draw_dir(180, -180);
    const Names& hub = hub_and_satellites::main_hub;
    const Names& spokes = hub_and_satellites::eight_satellites;
    const Row S_minus = turn(spokes, -dir, a, 0, easeInOutSine);
    const Row S_plus = turn(spokes, dir, a, 0, easeInOutSine);
    const Row H_minus = turn(hub, (dir / -180) * 135, c, 0, easeInOutBack);
    const Row H_plus = turn(hub, (dir / 180) * 135, c, 0, easeInOutBack);
    // clang-format off
    head.routine("moversRoutine").cycle(30, {
        {"C1 x4",  {S_minus}, b},
        {"C5",     {H_minus}, d},
        {"C6 x4",  {S_plus}, b},
        {"C10",    {H_plus}, d},
        {"C11 x4", {S_minus}, b},
        {"C15",    {H_minus}, d},
        {"C16 x4", {S_minus}, b},
        {"C20",    {H_minus}, d},
        {"C21 x4", {S_plus}, b},
        {"C25",    {H_plus}, d},
        {"C26 x4", {S_plus}, b},
        {"C30",    {H_plus}, d},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.33, b = 0.35, c = 0.75, d = 0.78;
};

LEVEL_SCRIPT(Level_398)
