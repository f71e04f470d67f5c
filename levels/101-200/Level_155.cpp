// Level 155 (spinner and arms): a spinner turns two whole turns and back at constant speed while
// four arms flip in pairs; everything rests together for 0.4 s in every 10.4 s.
#include "levels/101-200/Level_155.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_155(LevelDefinition& head, const Level_155_Scheme& k) {
  head.draw_dir(-1, 1);
  head.routine(k.spinner_routine).cycle(4, {
      {"C1", {turn("mover", dir * -k.spin, 4 * k.b, 0, linear)}, 4 * k.b},
      {"C2", {}, k.pause},
      {"C3", {turn("mover", dir * k.spin, 4 * k.b, 0, linear)}, 4 * k.b},
      {"C4", {}, k.pause},
  });
  auto flip = [&k](const char* arm, float times_dir) { return turn(arm, dir * times_dir, k.a, 0, easeInExpo); };
  head.routine(k.arms_routine).cycle(5, {
      {"C1", {flip("mover1", 180), flip("mover3", -180)}, k.b},
      {"C2", {flip("mover2", -180), flip("mover3", 180)}, k.b},
      {"C3", {flip("mover2", 180), flip("mover4", -180)}, k.b},
      {"C4", {flip("mover1", -180), flip("mover4", 180)}, k.b},
      {"C5", {}, k.pause},
  });
}

class Level_155 : public LevelScript {
 public:
  Level_155() {
    scheme_of_Level_155(define(155, references_of_Level_155), {.spinner_routine = "rotate0Rutine", .arms_routine = "rotate1Rutine",
                                      .a = a, .b = b, .spin = 720, .pause = 0.4});
  }

 private:
  Seconds a = 1.7, b = 2.5;
};

LEVEL_SCRIPT(Level_155)
