// Level 149 (sliders, a shape of its own): two objects shuttle from side to side in opposition,
// each hopping between its two lanes four times a cycle; the second routine is the first with every
// target mirrored through the origin.
#include "levels/families/sliders.h"

using namespace steps;
using enum EaseType;

class Level_149 : public LevelScript {
 public:
  Level_149() {
    LevelDefinition& head = define(149, sliders::two_movers);
    const Point E = sliders::Level_149_east, W = sliders::Level_149_west, lowE{1.8, -0.7}, lowW{-1.8, -0.7};
    auto cross = [this](Point p) { return Row(move_to("mover1", p, a, 0, easeInExpo)); };
    auto hop = [](Point p) { return Row(move_to("mover1", p, 0.3, 0, easeOutBack)); };
    // clang-format off
    const Steps mover1_cycle = {
        {"C1", {cross(E)}, b},      {"C2", {cross(W)}, b},      {"C3", {cross(E)}, b},
        {"C4", {hop(lowE)}, 0.4},   {"C5", {cross(lowW)}, b},   {"C6", {cross(lowE)}, b},
        {"C7", {cross(lowW)}, b},   {"C8", {cross(lowE)}, b},   {"C9", {cross(lowW)}, b},
        {"C10", {hop(W)}, 0.4},     {"C11", {cross(E)}, b},     {"C12", {cross(W)}, b},
        {"C13", {cross(E)}, b},     {"C14", {cross(W)}, b},     {"C15", {cross(E)}, b},
        {"C16", {cross(W)}, b},     {"C17", {cross(E)}, b},     {"C18", {hop(lowE)}, 0.4},
        {"C19", {cross(lowW)}, b},  {"C20", {cross(lowE)}, b},  {"C21", {cross(lowW)}, b},
        {"C22", {hop(W)}, 0.4},
    };
    // clang-format on
    head.routine("mover1Routine").cycle(22, mover1_cycle);
    head.routine("mover2Routine")
        .cycle(22, with_objects(points_negated(mover1_cycle), {{"mover1", "mover2"}}));
  }

 private:
  Seconds a = 0.75, b = 0.85;
};

LEVEL_SCRIPT(Level_149)
