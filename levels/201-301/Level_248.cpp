// Level 248 (counter-rotor): five bars swing against their neighbours about their template
// orientation, after an opening half swing; the cycle nets 0.
#include "levels/201-301/Level_248.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_248(LevelDefinition& head, const Level_248_Scheme& k) {
  head.draw_dir(-51, 51);
  // Every bar in row order, the odd ones by `odd` and the even ones by its opposite.
  auto swing = [](const char* label, Angle odd, Seconds time, Seconds wait) {
    return Step(label, {turn("mover1", odd, time, 0, easeInOutCubic), turn("mover2", -odd, time, 0, easeInOutCubic),
                        turn("mover3", odd, time, 0, easeInOutCubic), turn("mover4", -odd, time, 0, easeInOutCubic),
                        turn("mover5", odd, time, 0, easeInOutCubic)}, wait);
  };
  head.routine("moveBombRutine")
      .opening(1, {swing("O1", dir * 0.5, k.a / 1.25, k.b / 1.25)})
      .cycle(2, {swing("C1", -dir, k.a, k.b), swing("C2", dir, k.a, k.b)});
}

class Level_248 : public LevelScript {
 public:
  Level_248() { scheme_of_Level_248(define(248, references_of_Level_248), {.a = a, .b = b}); }

 private:
  Seconds a = 0.8, b = 0.825;
};

LEVEL_SCRIPT(Level_248)
