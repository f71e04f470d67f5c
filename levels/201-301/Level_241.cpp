// Level 241 (hub and satellites, a shape of its own): the hub swings a quarter turn four times each
// way and once more each way while its four satellites flip 45 degrees in two opposite pairs,
// whatever the draw.
#include "levels/families/hub_and_satellites.h"

using namespace steps;
using enum EaseType;

class Level_241 : public LevelScript {
 public:
  Level_241() {
    LevelDefinition& head = define(241, hub_and_satellites::main_hub_and_four_satellites);
    head.draw_dir(-45, 45);
    const Names& hub = hub_and_satellites::main_hub;
    const Row back = turn(hub, dir * -2, a, 0, spring), on = turn(hub, dir * 2, a, 0, spring);
    // clang-format off
    head.routine("rotateMainRutine").cycle(10, {
        {"C1 x4", {back}, b},
        {"C5 x4", {on}, b},
        {"C9", {back}, b},
        {"C10", {on}, b},
    });
    // clang-format on
    auto flip = [this](const char* object, float angle) { return turn(object, angle, a, 0, spring); };
    // clang-format off
    head.routine("rotate1234Rutine").cycle(2, {
        {"C1", {flip("mover1", 45), flip("mover2", -45), flip("mover3", -45), flip("mover4", 45)}, b},
        {"C2", {flip("mover1", -45), flip("mover2", 45), flip("mover3", 45), flip("mover4", -45)}, b},
    });
    // clang-format on
  }

 private:
  Seconds a = 0.85, b = 1.3;
};

LEVEL_SCRIPT(Level_241)
