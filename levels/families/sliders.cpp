/*
 * Writes the step tables of the sliding levels into the LevelDefinition its caller passes, as
 * named routines that cycle through labelled steps. A step is a set of moves, each with a target,
 * time, delay and ease, plus a wait counted from the step's start, so a wait shorter than the
 * longest delay plus time lets the next step begin over a running move. Routines cycle
 * independently and stay in phase only while their waits add up alike. Targets are absolute, so a
 * cycle repeats without drift.
 */
#include "levels/families/sliders.h"

namespace sliders {

using namespace steps;
using enum EaseType;

// The last drop starts after 1 s and takes 0.5 s, so drop_wait has to reach 1.5 for mover3 to land
// before the rise. The rise lists its names from mover3 down and its points in the same reversed
// order; reorder both or neither.
void stack_drop(LevelDefinition& head, const StackDrop& k) {
  // clang-format off
  head.routine("mover1Routine").cycle(2, {
      {"C1", {move_to("mover1", {0, -0.9400002}, 0.5, 0, easeOutBounce),
              move_to("mover2", {0, -0.07000017}, 0.5, 0.5, easeOutBounce),
              move_to("mover3", {0, 0.83}, 0.5, 1, easeOutBounce)}, k.drop_wait},
      {"C2", {move_to({"mover3", "mover2", "mover1"}, {stack_risen[2], stack_risen[1], stack_risen[0]},
                      k.rise_time, 0, easeOutExpo)},
       k.rise_wait},
  });
  // clang-format on
}

// C1 takes the bomb from right_bottom, where C4 left it, diagonally up to left_top; C3 crosses
// back likewise.
void bomb_climb(LevelDefinition& head, const BombClimb& k) {
  // clang-format off
  head.routine("moverBombRoutine").cycle(4, {
      {"C1", {move_to(climbing_bomb, {k.left_top}, k.climb_time, 0, linear)}, k.climb_wait},
      {"C2", {move_to(climbing_bomb, {k.left_bottom}, k.drop_time, 0, linear),
              fly_in(fruit_groups.list[0], {0, 0}, 0.2, 0, linear)}, k.drop_wait},
      {"C3", {move_to(climbing_bomb, {k.right_top}, k.climb_time, 0, linear)}, k.climb_wait},
      {"C4", {move_to(climbing_bomb, {k.right_bottom}, k.drop_time, 0, linear),
              fly_in(fruit_groups.list[1], {0, 0}, 0.2, 0, linear)}, k.drop_wait},
  });
  // Keeps pace with the bomb only while platform_wait equals climb_wait + drop_wait: for Level_8,
  // 0.675 + 0.875 = 1.55, so the platform heads left during C1 and C2 and right during C3 and C4.
  head.routine("moverBombPlatformRoutine").cycle(2, {
      {"C1", {move_to(bomb_platform, {k.platform_left}, k.platform_time, 0, linear)}, k.platform_wait},
      {"C2", {move_to(bomb_platform, {k.platform_right}, k.platform_time, 0, linear)}, k.platform_wait},
  });
  // clang-format on
}

void shuttles(LevelDefinition& head, const Shuttles& k) {
  // L and R are the near and far ends; 0, d and u stand for y = 0, -0.65 and 0.65.
  const Point L0{0, 0}, R0{k.far, 0}, Ld{0, -0.65}, Rd{k.far, -0.65}, Lu{0, 0.65}, Ru{k.far, 0.65};
  // Step by step, C1 to C24: mover1's target, mover2's target.
  const Layout mover1 = {
      R0, L0, R0, L0, R0, Rd, Ld, Rd, Ld, L0, R0, L0, R0, L0, R0, L0, R0, Rd, Ld, Rd, Ld, Rd, Ld, L0};
  // Each entry is the opposite end from mover1's with y negated: at C6 mover1 goes to Rd and
  // mover2 to Lu.
  const Layout mover2 = {
      L0, R0, L0, R0, L0, Lu, Ru, Lu, Ru, R0, L0, R0, L0, R0, L0, R0, L0, Lu, Ru, Lu, Ru, Lu, Ru, R0};
  // The steps that change y and keep x; they must match the places in both layouts where the
  // height changes.
  auto is_shift = [](int c) { return c == 6 || c == 10 || c == 18 || c == 24; };
  auto before_shift = [](int c) { return c == 5 || c == 9 || c == 17 || c == 23; };

  std::vector<Step> one, two, both;
  for (int c = 1; c <= 24; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const std::string label = "C" + std::to_string(c);
    const Seconds time = is_shift(c) ? k.shift_time : k.run_time;
    const EaseType ease = is_shift(c) ? k.shift_ease : k.run_ease;
    // For example, C5 waits before_shift_wait, C6 shift_wait and C7 run_wait.
    const Seconds wait = is_shift(c) ? k.shift_wait : before_shift(c) ? k.before_shift_wait : k.run_wait;
    const Row m1 = move_to("mover1", mover1[i], time, 0, ease);
    const Row m2 = move_to("mover2", mover2[i], time, 0, ease);
    one.emplace_back(label, std::initializer_list<Row>{m1}, wait);
    two.emplace_back(label, std::initializer_list<Row>{m2}, wait);
    both.emplace_back(label, std::initializer_list<Row>{m1, m2}, wait);
  }
  if (k.one_routine) {
    head.routine("moverRoutine").cycle(24, Steps(both));
  } else {
    // Both lists carry the same waits, so the two routines keep the objects opposed as the single
    // one does.
    head.routine("mover1Routine").cycle(24, Steps(one));
    head.routine("mover2Routine").cycle(24, Steps(two));
  }
}

void mirror_slide(LevelDefinition& head, const MirrorSlide& k) {
  const Names& movers = two_movers;
  // clang-format off
  head.routine("moversRoutine").cycle(2, {
      {"C1", {move_to(movers, k.out, k.beat, 0, easeInOutSine)}, k.beat},
      {"C2", {move_to(movers, k.in, k.beat, 0, easeInOutSine)}, k.beat},
  });
  // The bomb's move is fixed at 0.75 s, so a smaller bomb_wait would turn it back before it
  // arrives.
  head.routine("moverBombRoutine").cycle(2, {
      {"C1", {move_to(mirror_slide_bomb, {mirror_slide_bomb_left}, 0.75, 0, easeOutCubic)}, k.bomb_wait},
      {"C2", {move_to(mirror_slide_bomb, {mirror_slide_bomb_right}, 0.75, 0, easeOutCubic)}, k.bomb_wait},
  });
  // clang-format on
}

void shuttles_and_bomb_arms(LevelDefinition& head) {
  const Seconds a = 0.9, b = 1.05, c = 1.2, d = 0.4, e = 0.5;
  // Run steps rest 1.05 - 0.9 = 0.15 s after their move, and 0.3 s before a shift.
  shuttles(head, {.one_routine = true,
                  .shift_time = d,
                  .shift_ease = easeOutBack,
                  .shift_wait = e,
                  .run_time = a,
                  .run_ease = easeInExpo,
                  .before_shift_wait = c,
                  .run_wait = b,
                  .far = short_track});
  bomb_arms::swing(head, 1.25, 1.5);
}

void side_sweeps(LevelDefinition& head, const SideSweeps& k) {
  // Bombs come first to match the order of the two step layouts; side_sweeps_references lists the
  // centres first and would pair names with the wrong points.
  const Names all = side_sweeps_bombs + side_sweeps_centres;
  // clang-format off
  head.routine("moverBombsRoutine").cycle(2, {
      {"C1", {move_to(all, side_sweeps_step_1, k.a, 0, easeInOutCubic)}, k.b},
      {"C2", {move_to(all, side_sweeps_step_2, k.a, 0, easeInOutCubic)}, k.b},
  });
  // clang-format on
}

void bouncing_shuttles(LevelDefinition& head, const BouncingShuttles& k) {
  // The local name hides the function shuttles in this body.
  const Names &shuttles = bouncing_shuttles_shuttles, &bombs = bouncing_shuttles_bombs;
  const Row out = move_to(shuttles, {{1.35, 0}, {-1.35, 0}}, k.a, 0, easeOutBounce);
  const Row back = move_to(shuttles, shuttles_back, k.a, 0, easeOutBounce);
  const Row open_at_0 = move_to(bombs, {{0, 0.8}, {0, -0.8}}, k.c, 0, easeInExpo);
  const Row close_at_0 = move_to(bombs, {{0, 0}, {0, 0}}, k.c, 0, easeInExpo);
  // From C4's close on x = 0 the bombs reach these points diagonally, and C1 brings them back from
  // x = 0.8 the same way.
  const Row open_at_08 = move_to(bombs, {{0.8, 0.8}, {0.8, -0.8}}, k.c, 0, easeInExpo);
  const Row close_at_08 = move_to(bombs, bombs_closed_at_08, k.c, 0, easeInExpo);
  // clang-format off
  head.routine("mover1Routine").cycle(8, {
      {"C1", {out, open_at_0}, k.b},
      {"C2", {back, close_at_0}, k.b},
      {"C3", {out, open_at_0}, k.b},
      {"C4", {back, close_at_0}, k.b},
      {"C5", {out, open_at_08}, k.b},
      {"C6", {back, close_at_08}, k.b},
      {"C7", {out, open_at_08}, k.b},
      {"C8", {back, close_at_08}, k.b},
  });
  // clang-format on
}

void wave_column(LevelDefinition& head) {
  const Seconds a = 0.7;  // the time of every move
  // The seventh move starts at 0.9 s and ends at 1.6 s, which leaves 0.3 s of rest before the
  // column turns.
  const Seconds b = 1.9;  // the wait of every step
  const Layout& at = wave_column_right;
  // clang-format off
  const Steps right = {
      {"C1", {move_to("mover1", at[0], a, 0, easeOutBack),
              move_to("mover2", at[1], a, 0.15, easeOutBack),
              move_to("mover3", at[2], a, 0.3, easeOutBack),
              move_to("mover4", at[3], a, 0.45, easeOutBack),
              move_to("mover5", at[4], a, 0.6, easeOutBack),
              move_to("mover6", at[5], a, 0.75, easeOutBack),
              move_to("mover7", at[6], a, 0.9, easeOutBack)}, b},
  };
  // clang-format on
  // C2: C1 with every x negated.
  head.routine("moversRoutine").cycle(2, right + x_negated(right));
}

}  // namespace sliders
