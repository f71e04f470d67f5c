// Level 58 (counter-rotors): a pair springs through opposite three-quarter and half turns.
#include "levels/001-100/Level_58.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_58(LevelDefinition& head, const Level_58_Scheme& k) {
  head.draw_dir(-90, 90);
  // One step: every object turns dir times `first` (times its sign) in `time`.
  auto all = [&k](const char* label, float first, Seconds time, Seconds wait) {
    std::vector<Tween> tweens;
    for (const auto& [object, sign] : k.objects) {
      const Row r = turn(object.c_str(), dir * (first * sign), time, 0, spring);
      tweens.insert(tweens.end(), r.begin(), r.end());
    }
    Step s(label, {}, wait);
    s.tweens = std::move(tweens);
    return s;
  };
  auto three = [&](const char* label, float sign) { return all(label, -3 * sign, k.long_time, k.long_wait); };
  auto two = [&](const char* label, float sign) { return all(label, 2 * sign, k.short_time, k.short_wait); };
  head.routine(k.routine).cycle(8, {
      three("C1", 1), two("C2", 1), three("C3", -1), two("C4", -1),
      two("C5", 1), three("C6", 1), two("C7", -1), three("C8", -1),
  });
}

class Level_58 : public LevelScript {
 public:
  Level_58() {
    scheme_of_Level_58(define(58, {"mover1", "mover2"}), {.routine = "mover1Routine", .objects = {{"mover1", 1}, {"mover2", -1}},
                                    .long_time = 2.55, .long_wait = 3.15, .short_time = 1.7, .short_wait = 2.3});
  }
};

LEVEL_SCRIPT(Level_58)
