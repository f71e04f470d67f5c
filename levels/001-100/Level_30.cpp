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
    const Names& pair = companions;
    const Names swapped = {pair.list[1], pair.list[0]};
    // A spin, then the companions in `order` part (the first up) and meet; steps first .. first + 2.
    auto spin_part_meet = [&](int first, float angle, Seconds time, Seconds wait, const Names& order) {
      auto label = [first](int k) { return "C" + std::to_string(first + k); };
      return Steps(std::vector<Step>{
          Step(label(0), {turn(main_spinner, dir * angle, time, 0, easeInOutSine)}, wait),
          Step(label(1), {move_to(order, {up, down}, a, 0, easeOutBounce)}, b),
          Step(label(2), {move_to(order, {middle, middle}, a, 0, easeOutBounce)}, c)});
    };
    const Steps first_half =
        spin_part_meet(1, -405, 2.35, 2.45, pair) + spin_part_meet(4, 630, 2.9, 3, swapped) +
        spin_part_meet(7, -585, 2.8, 2.9, pair) + spin_part_meet(10, 495, 2.55, 2.65, swapped) +
        spin_part_meet(13, -450, 2.45, 2.55, pair) + spin_part_meet(16, 495, 2.55, 2.65, swapped);
    // C19-C36: C1-C18 with mover1 and mover2 exchanged.
    head.routine("moverRoutine").cycle(36, first_half + with_objects(first_half, pair, swapped));
  }

 private:
  Seconds a = 0.4, b = 0.7, c = 0.8;
};

LEVEL_SCRIPT(Level_30)
