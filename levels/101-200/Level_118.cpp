// Level 118 (spinner and arms, a shape of its own): the spinner turns 630 at constant speed and
// back while two bomb arms swing a quarter turn in mirror on a beat of their own.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_118 : public LevelScript {
 public:
  Level_118() {
    LevelDefinition& head = define(118, {"mover", "moverPl", "moverL", "moverR"});
    head.draw_dir(-1, 1);
    // clang-format off
    head.routine("rotateRutine").cycle(2, {
        {"C1", {turn({"mover", "moverPl"}, dir * -630, 5.5, 0, linear)}, 5.75},
        {"C2", {turn({"mover", "moverPl"}, dir * 630, 5.5, 0, linear)}, 5.75},
    });
    head.routine("rotateBombRutine").cycle(2, {
        {"C1", {turn("moverL", -90, 0.75, 0, easeOutBounce),
                turn("moverR", 90, 0.75, 0, easeOutBounce)}, 1.25},
        {"C2", {turn("moverL", 90, 0.75, 0, easeOutBounce),
                turn("moverR", -90, 0.75, 0, easeOutBounce)}, 1.5},
    });
    // clang-format on
  }
};

LEVEL_SCRIPT(Level_118)
