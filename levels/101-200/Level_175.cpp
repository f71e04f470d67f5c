// Level 175 (counter-rotor trio): one object turns against two others by other ratios of dir,
// three pairs and a long spin each way; the cycle nets 0.
#include "levels/101-200/Level_175.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_175(LevelDefinition& head, const Level_175_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  const Step out = {"C1", {turn("mover1", -dir, k.out_time, 0, easeInOutSine), turn("mover2_1", dir * 1.45, k.out_time, 0, easeInOutSine),
                           turn("mover2_2", k.out_2_2, k.out_time, 0, easeInOutSine)}, k.out_time};
  const Step back = {"C2", {turn("mover1", dir / 1.4, 0.63, 0, easeInOutSine), turn("mover2_1", dir / -1.3, 0.63, 0, easeInOutSine),
                            turn("mover2_2", k.back_2_2, 0.63, 0, easeInOutSine)}, 0.63};
  const Steps first_half = {
      out,
      back,
      {"C3", out},
      {"C4", back},
      {"C5", out},
      {"C6", back},
      {"C7", {turn("mover1", dir * -3.8, 3.75, 0, easeOutSine), turn("mover2_1", dir * 5.7, 3.75, 0, easeOutSine),
              turn("mover2_2", dir * 2.2, 3.75, 0, easeOutSine)}, 3.75},
      {"C8", {}, k.pause},
  };
  // C9-C16: C1-C8 with every angle negated.
  head.routine("rotateRutine").cycle(16, in_sign_order(first_half, {plus, minus}));
}

class Level_175 : public LevelScript {
 public:
  Level_175() {
    scheme_of_Level_175(define(175, {"mover1", "mover2_1", "mover2_2"}), {.dir_low = -180, .dir_high = 180, .out_time = 0.975,
                                      .out_2_2 = dir * 0.7, .back_2_2 = dir * -0.5, .pause = 0.5});
  }
};

LEVEL_SCRIPT(Level_175)
