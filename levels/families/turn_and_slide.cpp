/*
 * Each function fills a level's routines with slides and turns that share their time and wait
 * fields, which is what holds separate routines in lock-step. The row shapes run a two-step slide
 * cycle twice for every four-step turn cycle and write no draw; the spinner shape draws `dir` and
 * puts everything in one long routine. Positions are absolute targets while turns add up, so the
 * angles of a cycle have to sum to a whole number of circles, here 0.
 */
#include "levels/families/turn_and_slide.h"

namespace turn_and_slide {

using namespace steps;
using enum EaseType;

// `move_to` pairs objects and points by position, so `three_rows` and the two layouts must keep
// the same order, mover1's row first.
void outer_and_middle_rows(LevelDefinition& head, const OuterAndMiddleRows& k) {
  // clang-format off
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(three_rows, rows_outer_right, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(three_rows, rows_outer_left, k.a, 0, easeInOutSine)}, k.b},
  });
  // The angle of mover1 runs 0, -300, 0, 300, 0 over the cycle. The doubled middle row carries it
  // through 0 to the other side, and C4 brings it back, so nothing accumulates from cycle to
  // cycle.
  head.routine("rotateRutine").cycle(4, {
      {"C1",    {turn("mover1", -300, k.a, 0, easeInOutSine),
                 turn("mover2", 300, k.a, 0, easeInOutSine),
                 turn("mover3", -300, k.a, 0, easeInOutSine)}, k.b},
      {"C2 x2", {turn("mover1", 300, k.a, 0, easeInOutSine),
                 turn("mover2", -300, k.a, 0, easeInOutSine),
                 turn("mover3", 300, k.a, 0, easeInOutSine)}, k.b},
      {"C4",    {turn("mover1", -300, k.a, 0, easeInOutSine),
                 turn("mover2", 300, k.a, 0, easeInOutSine),
                 turn("mover3", -300, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
}

void rows_slide_and_spin(LevelDefinition& head, const RowsSlideAndSpin& k) {
  // Grouping the outer two lets one row turn both by the same angle, so they cannot fall out of
  // step with each other; mover2 keeps a row of its own for the opposite sign.
  const Names outer = {"mover1", "mover3"};
  // clang-format off
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(three_rows, rows_outer_right, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(three_rows, rows_outer_left, k.a, 0, easeInOutSine)}, k.b},
  });
  head.routine("rotateRutine").cycle(4, {
      {"C1",    {turn(outer, -300, k.a, 0, easeInOutSine), turn("mover2", 300, k.a, 0, easeInOutSine)}, k.b},
      {"C2 x2", {turn(outer, 300, k.a, 0, easeInOutSine), turn("mover2", -300, k.a, 0, easeInOutSine)}, k.b},
      {"C4",    {turn(outer, -300, k.a, 0, easeInOutSine), turn("mover2", 300, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
}

// Each object's two turns are built once as rows, `_back` for -300 and `_on` for 300, and reused
// by the steps. C1 and C4 must stay identical, and opposite to the doubled C2, for the angles to
// cancel.
void crossing_rows(LevelDefinition& head, const CrossingRows& k) {
  // clang-format off
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(three_rows, rows_outer_right, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(three_rows, rows_outer_left, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
  const Row m1_back = turn("mover1", -300, k.a, 0, easeInOutSine),
            m1_on = turn("mover1", 300, k.a, 0, easeInOutSine);
  const Row m2_back = turn("mover2", -300, k.a, 0, easeInOutSine),
            m2_on = turn("mover2", 300, k.a, 0, easeInOutSine);
  const Row m3_back = turn("mover3", -300, k.a, 0, easeInOutSine),
            m3_on = turn("mover3", 300, k.a, 0, easeInOutSine);
  // clang-format off
  head.routine("rotateRutine").cycle(4, {
      {"C1", {m1_back, m2_on, m3_back}, k.b},
      {"C2 x2", {m1_on, m2_back, m3_on}, k.b},
      {"C4", {m1_back, m2_on, m3_back}, k.b},
  });
  // clang-format on
}

// The spins -405, 450, -495, 585, -630, 585 and -90 add up to 0, so the spinner ends each cycle at
// its starting angle; altering one means rebalancing another. With Level_174's numbers the spins
// wait 28.15 s in total and the six part-and-close pairs 6 x (0.45 + 0.85) = 7.8 s, a cycle of
// 35.95 s.
void spinner_and_companions(LevelDefinition& head, const SpinnerAndCompanions& k) {
  head.draw_dir(1, -1);
  // `n` picks the duration here and the pause in `wait`, so both calls in a step need the same
  // index, 0 to 5. Index 3 serves both 585 spins, in C10 and C16.
  auto spin = [&k](float angle, int n) {
    return Row(turn(main_spinner, dir * angle, k.spin_time[static_cast<std::size_t>(n)], 0, easeInOutSine));
  };
  auto wait = [&k](int n) { return k.spin_wait[static_cast<std::size_t>(n)]; };
  const Layout parted = {companion_up, companion_down}, met = {companions_meet, companions_meet};
  // This step and the next are reused under new labels, such as C5 and C6, so an edit here changes
  // every repetition. Its wait b has to cover the move time a, 0.45 against 0.4 by default, for
  // the companions to arrive before they close.
  const Step part = {"C2", {move_to(companions, parted, k.a, 0, easeOutBounce)}, k.b};
  const Step close = {"C3", {move_to(companions, met, k.a, 0, easeOutBounce)}, k.c};
  // Reversing the names against the same layout sends mover2 up to y = 2.2 and mover1 down to 0.8.
  // The exchange shows no jump because both stand at (0, 1.5) when it begins, and again when the
  // next cycle returns to the first order.
  const Step swapped_part = {"C11", {move_to({"mover2", "mover1"}, parted, k.a, 0, easeOutBounce)}, k.b};
  const Step swapped_close = {"C12", {move_to({"mover2", "mover1"}, met, k.a, 0, easeOutBounce)}, k.c};
  // clang-format off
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
  // clang-format on
}

void crossing_rows_and_bomb_walkers(LevelDefinition& head, const CrossingRowsAndBombWalkers& k) {
  // clang-format off
  head.routine("moveRutine").cycle(2, {
      {"C1", {move_to(three_rows, rows_outer_right, k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(three_rows, rows_outer_left, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
  auto spin = [&k](const char* object, float angle) { return turn(object, angle, k.a, 0, easeInOutSine); };
  // clang-format off
  head.routine("rotateRutine").cycle(4, {
      {"C1", {spin("mover1", -300), spin("mover2", 300), spin("mover3", -300)}, k.b},
      {"C2 x2", {spin("mover1", 300), spin("mover2", -300), spin("mover3", 300)}, k.b},
      {"C4", {spin("mover1", -300), spin("mover2", 300), spin("mover3", -300)}, k.b},
  });
  // Each target is a place the sliders vacate in the same step: in C1 they go to the right, left
  // and right ends of their rows, and the bombs take the left end of the top row and the right end
  // of the middle one. Reordering `bomb_walk` or giving this routine other times would break that
  // match.
  head.routine("bombRutine").cycle(4, {
      {"C1", {move_to(bomb_walkers, bomb_walk[0], k.a, 0, easeInOutSine)}, k.b},
      {"C2", {move_to(bomb_walkers, bomb_walk[1], k.a, 0, easeInOutSine)}, k.b},
      {"C3", {move_to(bomb_walkers, bomb_walk[2], k.a, 0, easeInOutSine)}, k.b},
      {"C4", {move_to(bomb_walkers, bomb_walk[3], k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
}

}  // namespace turn_and_slide
