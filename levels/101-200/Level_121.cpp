// Level 121 (rotors, a shape of its own): two objects rock together by dir, with one wide swing in
// each half of the cycle; the cycle's turns add up to 0.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_121 : public LevelScript {
 public:
  Level_121() {
    LevelDefinition& head = define(121, rotors::mover_and_tray);
    head.draw_dir(-105, 105);
    // clang-format off
    head.routine("rotateRutine").cycle(8, {
        {"C1", {turn({"mover", "moverPl"}, -dir, a, 0, easeInOutSine)}, a},
        {"C2", {turn({"mover", "moverPl"}, dir, a, 0, easeInOutSine)}, a},
        {"C3", {turn({"mover", "moverPl"}, -dir, a, 0, easeInOutSine)}, a},
        {"C4", {turn({"mover", "moverPl"}, dir * 2.166, a, 0, easeInOutSine)}, a},
        {"C5", {turn({"mover", "moverPl"}, -dir, a, 0, easeInOutSine)}, a},
        {"C6", {turn({"mover", "moverPl"}, dir, a, 0, easeInOutSine)}, a},
        {"C7", {turn({"mover", "moverPl"}, dir * -2.166, a, 0, easeInOutSine)}, a},
        {"C8", {turn({"mover", "moverPl"}, dir, a, 0, easeInOutSine)}, a},
    });
    // clang-format on
  }

 private:
  Seconds a = 1;
};

LEVEL_SCRIPT(Level_121)
