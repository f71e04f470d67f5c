// Level 48 (sliders): two objects shuttle in opposition and shift apart and together between runs.
#include "levels/001-100/Level_48.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_48(LevelDefinition& head, const Level_48_Scheme& k) {
  const Point L0{0, 0}, R0{k.far, 0}, Ld{0, -0.65}, Rd{k.far, -0.65}, Lu{0, 0.65}, Ru{k.far, 0.65};
  // Step by step, C1 to C24: mover1's target, mover2's target.
  const Layout mover1 = {R0, L0, R0, L0, R0, Rd, Ld, Rd, Ld, L0, R0, L0,
                         R0, L0, R0, L0, R0, Rd, Ld, Rd, Ld, Rd, Ld, L0};
  const Layout mover2 = {L0, R0, L0, R0, L0, Lu, Ru, Lu, Ru, R0, L0, R0,
                         L0, R0, L0, R0, L0, Lu, Ru, Lu, Ru, Lu, Ru, R0};
  auto is_shift = [](int c) { return c == 6 || c == 10 || c == 18 || c == 24; };
  auto before_shift = [](int c) { return c == 5 || c == 9 || c == 17 || c == 23; };

  std::vector<Step> one, two, both;
  for (int c = 1; c <= 24; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const std::string label = "C" + std::to_string(c);
    const Seconds time = is_shift(c) ? k.shift_time : k.run_time;
    const EaseType ease = is_shift(c) ? k.shift_ease : k.run_ease;
    const Seconds wait = is_shift(c) ? k.shift_wait : before_shift(c) ? k.before_shift_wait : k.run_wait;
    const Row m1 = move_to("mover1", mover1[i], time, 0, ease);
    const Row m2 = move_to("mover2", mover2[i], time, 0, ease);
    one.emplace_back(label, std::initializer_list<Row>{m1}, wait);
    two.emplace_back(label, std::initializer_list<Row>{m2}, wait);
    both.emplace_back(label, std::initializer_list<Row>{m1, m2}, wait);
  }
  if (k.one_routine) {
    head.routine("moverRoutine").cycle(24, Steps(both));
  } else {
    head.routine("mover1Routine").cycle(24, Steps(one));
    head.routine("mover2Routine").cycle(24, Steps(two));
  }
}

class Level_48 : public LevelScript {
 public:
  Level_48() {
    scheme_of_Level_48(define(48, {"mover1", "mover2"}), {.one_routine = false, .shift_time = c, .shift_ease = easeInOutBack, .shift_wait = d,
                                    .run_time = a, .run_ease = easeInExpo, .before_shift_wait = b, .run_wait = b});
  }

 private:
  Seconds a = 0.8, b = 0.825, c = 0.7, d = 0.71;
};

LEVEL_SCRIPT(Level_48)
