// Level 32 (rotor): two objects turn together by a short turn and a long turn back, nine times a
// cycle: the nine-pair swing of Level 144 by a third of dir and dir.
#include "levels/001-100/Level_32.h"

#include "levels/101-200/Level_144.h"

using namespace steps;
using enum EaseType;

namespace {
// The scheme runs the mirror image of its first pair, so a stated turn back must be exactly that.
bool mirrors(Angle back, Angle on, float low, float high) {
  for (float v : {low, high}) {
    const DrawnValues d{.dir = v};
    if (back.eval(d) != -on.eval(d)) return false;
  }
  return true;
}
}  // namespace

void scheme_of_Level_32(LevelDefinition& head, const Level_32_Scheme& k) {
  if (!mirrors(k.short_back, k.short_on, k.low, k.high) || !mirrors(k.full_on, k.full_back, k.low, k.high)) {
    level_table_fault(head.number, "the turns back of the nine-pair swing must mirror its first pair");
  }
  scheme_of_Level_144(head, {.objects = k.objects, .dir_low = k.low, .dir_high = k.high,
                             .wind = k.short_on, .long_turn = k.full_back,
                             .wind_ease = easeInExpo, .long_ease = easeOutSine, .a = k.a, .b = k.b, .c = k.c, .d = k.d});
}

class Level_32 : public LevelScript {
 public:
  Level_32() {
    scheme_of_Level_32(define(32, {"mover1", "mover2"}), {.objects = {"mover1", "mover2"}, .low = 300, .high = -300,
                                    .short_on = dir / 3, .short_back = dir / -3, .full_back = -dir, .full_on = dir,
                                    .a = a, .b = b, .c = c, .d = d});
  }

 private:
  Seconds a = 0.85, b = 1.05, c = 1.3, d = 1.75;
};

LEVEL_SCRIPT(Level_32)
