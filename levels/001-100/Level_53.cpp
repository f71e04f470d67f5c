// Level 53 (rotors, a shape of its own): a platform and its tray turn by dir or -dir (205 degrees),
// turn back through half of it at once, and pause, eleven times a cycle; the cycle's turns add up
// to -0.5 x dir.
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_53 : public LevelScript {
 public:
  Level_53() {
    LevelDefinition& head = define(53, rotors::mover_and_tray);
    head.draw_dir(-205, 205);
    const Names& both = rotors::mover_and_tray;
    // clang-format off
    head.routine("rotateRutine").cycle(33, {
        {"C1",  {turn(both, dir, a, 0, easeInSine)}, a},
        {"C2",  {turn(both, dir * -0.5, b, 0, easeOutSine)}, b},
        {"C3",  {}, c},
        {"C4",  {turn(both, dir, a, 0, easeInSine)}, a},
        {"C5",  {turn(both, dir * -0.5, b, 0, easeOutSine)}, b},
        {"C6",  {}, c},
        {"C7",  {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C8",  {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C9",  {}, c},
        {"C10", {turn(both, dir, a, 0, easeInSine)}, a},
        {"C11", {turn(both, dir * -0.5, b, 0, easeOutSine)}, b},
        {"C12", {}, c},
        {"C13", {turn(both, dir, a, 0, easeInSine)}, a},
        {"C14", {turn(both, dir * -0.5, b, 0, easeOutSine)}, b},
        {"C15", {}, c},
        {"C16", {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C17", {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C18", {}, c},
        {"C19", {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C20", {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C21", {}, c},
        {"C22", {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C23", {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C24", {}, c},
        {"C25", {turn(both, dir, a, 0, easeInSine)}, a},
        {"C26", {turn(both, dir * -0.5, b, 0, easeOutSine)}, b},
        {"C27", {}, c},
        {"C28", {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C29", {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C30", {}, c},
        {"C31", {turn(both, -dir, a, 0, easeInSine)}, a},
        {"C32", {turn(both, dir * 0.5, b, 0, easeOutSine)}, b},
        {"C33", {}, c},
    });
    // clang-format on
  }

 private:
  Seconds a = 1.05, b = 0.5, c = 0.5;
};

LEVEL_SCRIPT(Level_53)
