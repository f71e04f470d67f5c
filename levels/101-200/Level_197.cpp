// Level 197 (rotor): rocking by dir, a group with a wide swing on twice and one with a wide swing back
// three times; the cycle's turns add up to dir x -1.2.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

class Level_197 : public LevelScript {
 public:
  Reference mover{this, "mover"};

  Level_197() {
    LevelDefinition& head = define(197);
    head.draw_dir(-100, 100);
    head.routine("rotateRutine").cycle(20, {
        {"C1",  {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C2",  {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C3",  {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C4",  {turn("mover", dir * 2.2, a, 0, easeInOutSine)}, a},
        {"C5",  {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C6",  {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C7",  {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C8",  {turn("mover", dir * 2.2, a, 0, easeInOutSine)}, a},
        {"C9",  {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C10", {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C11", {turn("mover", dir * -2.2, a, 0, easeInOutSine)}, a},
        {"C12", {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C13", {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C14", {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C15", {turn("mover", dir * -2.2, a, 0, easeInOutSine)}, a},
        {"C16", {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C17", {turn("mover", -dir, a, 0, easeInOutSine)}, a},
        {"C18", {turn("mover", dir, a, 0, easeInOutSine)}, a},
        {"C19", {turn("mover", dir * -2.2, a, 0, easeInOutSine)}, a},
        {"C20", {turn("mover", dir, a, 0, easeInOutSine)}, a},
    });
  }

 private:
  Seconds a = 0.95;
};

LEVEL_SCRIPT(Level_197)
