// Level 166 (spinner and arms): a spinner turns 630 degrees and back while four arms make a whole
// turn out and back in quarter turns; all five reverse together.
#include "levels/101-200/Level_166.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_166(LevelDefinition& head, const Level_166_Scheme& k) {
  head.draw_dir(k.dir_low, k.dir_high);
  head.routine("mover0Rutine").cycle(2, {
      {"C1", {turn("mover0", k.spin1, k.spin_time, 0, linear)}, k.spin_wait},
      {"C2", {turn("mover0", k.spin2, k.spin_time, 0, linear)}, k.spin_wait},
  });
  auto arm = [&k](const char* object, Angle angle) { return turn(object, angle, k.arm_time, 0, k.arm_ease); };
  head.routine("moversRutine").cycle(8, {
      {"C1 x4", {arm("mover1", k.arm1), arm("mover2", k.arm2), arm("mover3", k.arm1), arm("mover4", k.arm2)}, k.arm_wait},
      {"C5 x4", {arm("mover1", k.arm2), arm("mover2", k.arm1), arm("mover3", k.arm2), arm("mover4", k.arm1)}, k.arm_wait},
  });
}

class Level_166 : public LevelScript {
 public:
  Level_166() { scheme_of_Level_166(define(166, {"mover0", "mover1", "mover2", "mover3", "mover4"}), Level_166_constants); }
};

LEVEL_SCRIPT(Level_166)
