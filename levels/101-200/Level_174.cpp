// Level 174 (turn and slide): a spinner spins one way and the other while its two companions
// spring apart and together between the spins; the spins sum to 0.
#include "levels/101-200/Level_174.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_174(LevelDefinition& head, const Level_174_Scheme& k) {
  head.draw_dir(1, -1);
  auto spin = [&k](float angle, int n) {
    return Row(turn("moverMain", dir * angle, k.spin_time[static_cast<std::size_t>(n)], 0, easeInOutSine));
  };
  auto wait = [&k](int n) { return k.spin_wait[static_cast<std::size_t>(n)]; };
  const Step part = {"C2", {move_to({"mover1", "mover2"}, {{0, 2.2}, {0, 0.8}}, k.a, 0, easeOutBounce)}, k.b};
  const Step close = {"C3", {move_to({"mover1", "mover2"}, {{0, 1.5}, {0, 1.5}}, k.a, 0, easeOutBounce)}, k.c};
  const Step swapped_part = {"C11", {move_to({"mover2", "mover1"}, {{0, 2.2}, {0, 0.8}}, k.a, 0, easeOutBounce)}, k.b};
  const Step swapped_close = {"C12", {move_to({"mover2", "mover1"}, {{0, 1.5}, {0, 1.5}}, k.a, 0, easeOutBounce)}, k.c};
  head.routine("moverRoutine").cycle(19, {
      {"C1", {spin(-405, 0)}, wait(0)},
      part,
      close,
      {"C4", {spin(450, 1)}, wait(1)},
      {"C5", part},
      {"C6", close},
      {"C7", {spin(-495, 2)}, wait(2)},
      {"C8", part},
      {"C9", close},
      {"C10", {spin(585, 3)}, wait(3)},
      swapped_part,
      swapped_close,
      {"C13", {spin(-630, 4)}, wait(4)},
      {"C14", swapped_part},
      {"C15", swapped_close},
      {"C16", {spin(585, 3)}, wait(3)},
      {"C17", swapped_part},
      {"C18", swapped_close},
      {"C19", {spin(-90, 5)}, wait(5)},
  });
}

class Level_174 : public LevelScript {
 public:
  Level_174() { scheme_of_Level_174(define(174, references_of_Level_174), Level_174_constants); }
};

LEVEL_SCRIPT(Level_174)
