// Level 29 (rotors, a shape of its own): four objects turn a quarter turn once, then swing between
// -90 and 90 on a spring.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_29 : public LevelScript {
 public:
  Level_29() {
    LevelDefinition& head = define(29, {"mover1", "mover2", "moverPl_1", "moverPl_2"});
    head.draw_dir(1, -1);
    // clang-format off
    head.routine("rotateRutine")
        .opening(1, {
            {"O1", {turn({"mover1", "mover2", "moverPl_1", "moverPl_2"}, dir * -90, a / 1.45f, 0, spring)}, b / 1.45f},
        })
        .cycle(2, {
            {"C1", {turn({"mover1", "mover2", "moverPl_1", "moverPl_2"}, dir * 180, a, 0, spring)}, b},
            {"C2", {turn({"mover1", "mover2", "moverPl_1", "moverPl_2"}, dir * -180, a, 0, spring)}, b},
        });
    // clang-format on
  }

 private:
  Seconds a = 2.25, b = 2.35;
};

LEVEL_SCRIPT(Level_29)
