// Level 30 (turn and slide, a shape of its own): a spinner turns back and forth through more than a
// whole turn while two companions split up and down between its spins and meet again; each half
// cycle leaves the spinner a half turn further on (180 x dir).
#include "levels/families/turn_and_slide.h"

using namespace steps;
using enum EaseType;

class Level_30 : public LevelScript {
 public:
  Level_30() {
    using namespace turn_and_slide;
    LevelDefinition& head = define(30, spinner_and_companions_references);
    head.draw_dir(1, -1);
    const Point up = companion_up, down = companion_down, middle = companions_meet;
    const Names& spinner = main_spinner;
    const Names& pair = companions;
    const Names swapped = {pair.list[1], pair.list[0]};
    // clang-format off
    const Steps first_half = {
        {"C1",  {turn(spinner, dir * -405, 2.35, 0, easeInOutSine)}, 2.45},
        {"C2",  {move_to(pair, {up, down}, a, 0, easeOutBounce)}, b},
        {"C3",  {move_to(pair, {middle, middle}, a, 0, easeOutBounce)}, c},
        {"C4",  {turn(spinner, dir * 630, 2.9, 0, easeInOutSine)}, 3},
        {"C5",  {move_to(swapped, {up, down}, a, 0, easeOutBounce)}, b},
        {"C6",  {move_to(swapped, {middle, middle}, a, 0, easeOutBounce)}, c},
        {"C7",  {turn(spinner, dir * -585, 2.8, 0, easeInOutSine)}, 2.9},
        {"C8",  {move_to(pair, {up, down}, a, 0, easeOutBounce)}, b},
        {"C9",  {move_to(pair, {middle, middle}, a, 0, easeOutBounce)}, c},
        {"C10", {turn(spinner, dir * 495, 2.55, 0, easeInOutSine)}, 2.65},
        {"C11", {move_to(swapped, {up, down}, a, 0, easeOutBounce)}, b},
        {"C12", {move_to(swapped, {middle, middle}, a, 0, easeOutBounce)}, c},
        {"C13", {turn(spinner, dir * -450, 2.45, 0, easeInOutSine)}, 2.55},
        {"C14", {move_to(pair, {up, down}, a, 0, easeOutBounce)}, b},
        {"C15", {move_to(pair, {middle, middle}, a, 0, easeOutBounce)}, c},
        {"C16", {turn(spinner, dir * 495, 2.55, 0, easeInOutSine)}, 2.65},
        {"C17", {move_to(swapped, {up, down}, a, 0, easeOutBounce)}, b},
        {"C18", {move_to(swapped, {middle, middle}, a, 0, easeOutBounce)}, c},
    };
    // clang-format on
    // C19-C36: C1-C18 with mover1 and mover2 exchanged.
    head.routine("moverRoutine").cycle(36, first_half + with_objects(first_half, pair, swapped));
  }

 private:
  Seconds a = 0.4, b = 0.7, c = 0.8;
};

LEVEL_SCRIPT(Level_30)
