// Level 259 (hub and satellites): the hub and a wave of three satellites turn a third of a turn
// together at every step, in runs of each sense; each cycle leaves them 240 x dir on.
#include "levels/201-301/Level_259.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_259(LevelDefinition& head, const Level_259_Scheme& k) {
  head.draw_dir(-1, 1);
  const Row hub_on = turn("moverMain", dir * 120, k.a, 0, k.hub_ease);
  const Row hub_back = turn("moverMain", dir * -120, k.a, 0, k.hub_ease);
  head.routine("mainSpeedBoostRoutine").cycle(10, {
      {"C1", {hub_on}, k.c},
      {"C2 x2", {hub_back}, k.c},
      {"C4 x2", {hub_on}, k.c},
      {"C6 x2", {hub_back}, k.c},
      {"C8 x3", {hub_on}, k.c},
  });
  auto wave = [&k](const char* label, Angle angle) {
    return Step(label, {turn("mover1", angle, k.b, 0, k.satellite_ease), turn("mover2", angle, k.b, 0.2, k.satellite_ease),
                        turn("mover3", angle, k.b, 0.4, k.satellite_ease)}, k.c);
  };
  const Step on = wave("C1", dir * 120);
  const Step back = wave("C2 x2", dir * -120);
  head.routine("SpeedBoostRoutine").cycle(10, {
      on,
      back,
      {"C4 x2", on},
      {"C6 x2", back},
      {"C8 x3", on},
  });
}

class Level_259 : public LevelScript {
 public:
  Level_259() {
    scheme_of_Level_259(define(259, references_of_Level_259), {.a = a, .hub_ease = easeOutCubic, .b = b, .satellite_ease = easeInExpo, .c = c});
  }

 private:
  Seconds a = 0.85, b = 0.8, c = 2.05;
};

LEVEL_SCRIPT(Level_259)
