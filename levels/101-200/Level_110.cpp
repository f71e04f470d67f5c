// Level 110 (rotors, a shape of its own): one object turns by dir1 and then a shorter dir2 back, in
// a fixed order of senses; the cycle's turns add up to 2 x (dir1 + dir2).
#include "levels/families/rotors.h"

using namespace steps;
using enum EaseType;

class Level_110 : public LevelScript {
 public:
  Level_110() {
    LevelDefinition& head = define(110, rotors::lone_mover);
    head.draw_dir1_dir2(260, -260, -0.4625);
    // clang-format off
    head.routine("rotateRutine").cycle(20, {
        {"C1",  {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C2",  {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C3",  {turn("mover", -dir1, time_a, 0, easeInSine)}, time_a},
        {"C4",  {turn("mover", -dir2, time_b, 0, easeOutSine)}, time_с},
        {"C5",  {turn("mover", -dir1, time_a, 0, easeInSine)}, time_a},
        {"C6",  {turn("mover", -dir2, time_b, 0, easeOutSine)}, time_с},
        {"C7",  {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C8",  {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C9",  {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C10", {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C11", {turn("mover", -dir1, time_a, 0, easeInSine)}, time_a},
        {"C12", {turn("mover", -dir2, time_b, 0, easeOutSine)}, time_с},
        {"C13", {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C14", {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C15", {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C16", {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C17", {turn("mover", dir1, time_a, 0, easeInSine)}, time_a},
        {"C18", {turn("mover", dir2, time_b, 0, easeOutSine)}, time_с},
        {"C19", {turn("mover", -dir1, time_a, 0, easeInSine)}, time_a},
        {"C20", {turn("mover", -dir2, time_b, 0, easeOutSine)}, time_с},
    });
    // clang-format on
  }

 private:
  Seconds time_a = 1, time_b = 0.5, time_с = 0.9;
};

LEVEL_SCRIPT(Level_110)
