// Level 227 (turn and slide with bomb walkers): three spinning sliders and two bombs share six
// places on three rows; everything ends each cycle where it began.
#include "levels/201-301/Level_227.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_227(LevelDefinition& head, const Level_227_Scheme& k) {
  const Names sliders = {"mover1", "mover2", "mover3"};
  const Names bombs = {"moverBomb_1", "moverBomb_2"};
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(sliders, {{1.5, 3.2}, {-1.5, 1.45}, {1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(sliders, {{-1.5, 3.2}, {1.5, 1.45}, {-1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
  });
  auto spin = [&k](const char* object, float angle) { return turn(object, angle, k.a, 0, easeInOutSine); };
  head.routine("rotateRutine").cycle(4, {
      {"C1", {spin("mover1", -300), spin("mover2", 300), spin("mover3", -300)}, k.b},
      {"C2 x2", {spin("mover1", 300), spin("mover2", -300), spin("mover3", 300)}, k.b},
      {"C4", {spin("mover1", -300), spin("mover2", 300), spin("mover3", -300)}, k.b},
  });
  head.routine("bombRutine").cycle(4, {
      {"C1", {move_to(bombs, {{-1.5, 3.2}, {1.5, 1.45}}, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(bombs, {{-1.5, 1.45}, {1.5, -0.3}}, k.a, 0, easeInOutSine)}, k.b},
      {"C3", {move_to(bombs, {{-1.5, -0.3}, {1.5, 1.45}}, k.a, 0, easeInOutSine)}, k.b},
      {"C4", {move_to(bombs, {{-1.5, 1.45}, {1.5, 3.2}}, k.a, 0, easeInOutSine)}, k.b},
  });
}

class Level_227 : public LevelScript {
 public:
  Level_227() { scheme_of_Level_227(define(227, references_of_Level_227), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.25;
};

LEVEL_SCRIPT(Level_227)
