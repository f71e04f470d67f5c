// Level 203 (layout morph): a square of four hops to its mirror images and back while the hubs
// rock; the cycle's turns add up to -480 for the hubs and 720 for mover5.
#include "levels/201-301/Level_203.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_203(LevelDefinition& head, const Level_203_Scheme& k) {
  const Names hubs = {"mover", "moverPlum"}, four = {"mover1", "mover2", "mover3", "mover4"},
              four_reversed = {"mover4", "mover3", "mover2", "mover1"};
  // The square's corners and those of its mirror image.
  const Point S1{0.3187556, 2.721632}, S2{-1.071632, 1.968756}, S3{1.071632, 1.331244}, S4{-0.3187556, 0.5783681};
  const Point M1{-0.3187556, 2.721632}, M2{1.071632, 1.968756}, M3{-1.071632, 1.331244}, M4{0.3187556, 0.5783681};
  const Layout square = {S1, S2, S3, S4}, left_right = {M1, M2, M3, M4};
  const Row step_1 = form({turn(hubs, 120, k.a, 0, easeInOutCubic), move_to(four, square, k.a, 0, easeInOutCubic)});
  const Row step_2 = form({turn(hubs, -120, k.a, 0, easeInOutCubic), move_to(four, left_right, k.a, 0, easeInOutCubic)});
  const Row step_5 = form({turn(hubs, -120, 1.1, 0, easeInOutCubic), turn("mover5", 180, 1.1, 0, easeInOutCubic)});
  // The top-bottom block names the objects from mover4 up: to the square, then to the mirror.
  const Row step_6 = form({turn(hubs, k.top_bottom_hub_turn, k.a, 0, easeInOutCubic),
                           move_to(four_reversed, {S4, S3, S2, S1}, k.a, 0, easeInOutCubic)});
  const Row step_7 = form({turn(hubs, -k.top_bottom_hub_turn, k.a, 0, easeInOutCubic),
                           move_to(four_reversed, {M1, M2, M3, M4}, k.a, 0, easeInOutCubic)});
  const Steps steps_1_10 = {
      {"C1", {step_1}, k.b},
      {"C2", {step_2}, k.b},
      {"C3", {step_1}, k.b},
      {"C4", {step_2}, k.b},
      {"C5", {step_5}, k.half_turn_wait},
      {"C6", {step_6}, k.b},
      {"C7", {step_7}, k.b},
      {"C8", {step_6}, k.b},
      {"C9", {step_7}, k.b},
      {"C10", {step_5}, k.half_turn_wait},
  };
  if (!k.closing) {
    head.routine("moveRutine").cycle(10, steps_1_10);
    return;
  }
  // Steps 11-20: steps 1 to 10 again.
  head.routine("moveRutine").cycle(23, 2 * steps_1_10 + Steps{
      {"C21", {turn(hubs, 240, 1.9, 0, easeInOutCubic), turn("mover5", -360, 1.9, 0, easeInOutCubic)}, 1.95},
      {"C22", {turn(hubs, -240, 1.9, 0, easeInOutCubic), turn("mover5", 360, 1.9, 0, easeInOutCubic)}, 1.95},
      {"C23", {}, 0.3},
  });
}

class Level_203 : public LevelScript {
 public:
  Level_203() {
    scheme_of_Level_203(define(203, references_of_Level_203), {.a = a, .b = b, .top_bottom_hub_turn = 120, .half_turn_wait = 1.15, .closing = true});
  }

 private:
  Seconds a = 0.85, b = 0.9;
};

LEVEL_SCRIPT(Level_203)
