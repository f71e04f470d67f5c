/*
 * Builds step tables in which groups of objects jump between stored layouts while hubs turn, and
 * hands them to a routine of the LevelDefinition. Names and layouts are matched by position, so a
 * list of names and the layout beside it must keep the same order and length. Turns add to the
 * angle already reached, so the signs in a table decide where the hubs stand when the cycle starts
 * again. Where a direction or a flag is drawn, the draw is declared on head before the routine
 * that depends on it.
 */
#include "levels/families/layout_morph.h"

#include <string>

namespace layout_morph {

using namespace steps;
using enum EaseType;

// --- square hops -------------------------------------------------------------------------------

Names square_hops_references(const Names& hubs) { return hubs + square_hoppers + square_hops_bar; }

// The hubs turn 120 and -120 in steps 1 to 4, and by opposite amounts in steps 6 to 9, so these
// hops cancel. What remains after ten steps is the two half turns: -240 for the hubs and 360 for
// mover5.
void square_hops(LevelDefinition& head, const SquareHops& k) {
  Names hubs = head.references();  // the hubs come before the five hoppers
  // This relies on the order made by square_hops_references: hubs, four hoppers, bar. Cutting five
  // names leaves one_hub or two_hubs, so the list must never be shorter than five.
  hubs.list.resize(hubs.list.size() - 5);
  const Names& up = square_hoppers;
  const Names down = {"mover4", "mover3", "mover2", "mover1"};
  const Layout& S = square;
  const Layout& M = square_mirrored;
  const Row hop_1 = form({turn(hubs, 120, k.a, 0, easeInOutCubic), move_to(up, S, k.a, 0, easeInOutCubic)});
  const Row hop_2 = form({turn(hubs, -120, k.a, 0, easeInOutCubic), move_to(up, M, k.a, 0, easeInOutCubic)});
  const Row half_turn = form({turn(hubs, -120, k.turns.half_turn_time, 0, easeInOutCubic),
                              turn(square_hops_bar, 180, k.turns.half_turn_time, 0, easeInOutCubic)});
  // The top-bottom block: to the square, then to its mirror about y = 1.65 (M read backwards).
  const Names& order = k.top_bottom_from_mover4 ? down : up;
  // Both branches send the objects to the same points and differ just in the order in which they
  // are named. With `down`, mover4 is named first, so the square has to be reversed to give it
  // S[3]. In the same way M[3] goes to mover1 in both cases, taking it from y = 2.721632 to y =
  // 0.5783681.
  const Layout to_square = k.top_bottom_from_mover4 ? Layout{S[3], S[2], S[1], S[0]} : S;
  const Layout& to_mirror = k.top_bottom_from_mover4 ? M : square_top_bottom;
  const Row hop_6 = form({turn(hubs, k.turns.top_bottom_hub_turn, k.a, 0, easeInOutCubic),
                          move_to(order, to_square, k.a, 0, easeInOutCubic)});
  const Row hop_7 = form({turn(hubs, -k.turns.top_bottom_hub_turn, k.a, 0, easeInOutCubic),
                          move_to(order, to_mirror, k.a, 0, easeInOutCubic)});
  const Steps steps_1_10 = {
      {"C1", {hop_1}, k.b},
      {"C2", {hop_2}, k.b},
      {"C3", {hop_1}, k.b},
      {"C4", {hop_2}, k.b},
      {"C5", {half_turn}, k.turns.half_turn_wait},
      {"C6", {hop_6}, k.b},
      {"C7", {hop_7}, k.b},
      {"C8", {hop_6}, k.b},
      {"C9", {hop_7}, k.b},
      {"C10", {half_turn}, k.turns.half_turn_wait},
  };
  // Without the closing, the swing and pause times are not read, so they can keep their zero
  // defaults.
  if (!k.turns.closing) {
    head.routine("moveRutine").cycle(10, steps_1_10);
    return;
  }
  // Steps 11-20: steps 1 to 10 again.
  // clang-format off
  head.routine("moveRutine").cycle(23, 2 * steps_1_10 + Steps{
      {"C21", {turn(hubs, 240, k.turns.swing_time, 0, easeInOutCubic), turn(square_hops_bar, -360, k.turns.swing_time, 0, easeInOutCubic)},
       k.turns.swing_wait},
      {"C22", {turn(hubs, -240, k.turns.swing_time, 0, easeInOutCubic), turn(square_hops_bar, 360, k.turns.swing_time, 0, easeInOutCubic)},
       k.turns.swing_wait},
      {"C23", {}, k.turns.pause},
  });
  // clang-format on
}

// --- octagon swaps -----------------------------------------------------------------------------

void octagon_swaps(LevelDefinition& head, const OctagonSwaps& k) {
  // The start positions serve as the layout to which the octagon blocks return, so the number
  // recorded must cover the eight names used below.
  head.record_start_positions(8);
  const Names& eight = octagon_eight;
  const Layout start = {mover1StartPosition, mover2StartPosition, mover3StartPosition, mover4StartPosition,
                        mover5StartPosition, mover6StartPosition, mover7StartPosition, mover8StartPosition};
  // A block's steps are numbered on from `first`: four, and a pause when the member has one.
  auto block = [&](int first, const Layout& layout, float swing) {
    // The inner k is an offset within the block and hides the constants: with first = 5, label(2)
    // gives "C7".
    auto label = [first](int k) { return "C" + std::to_string(first + k); };
    std::vector<Step> s = {
        Step(label(0), {move_to(eight, layout, k.time_a, 0, easeInExpo)}, k.time_a),
        Step(label(1), {turn(octagon_hub, -swing, k.time_b, 0, easeOutSine)}, k.time_b),
        Step(label(2), {turn(octagon_hub, swing, k.time_b, 0, easeInSine)}, k.time_b),
        Step(label(3), {move_to(eight, start, k.time_a, 0, easeOutExpo)}, k.time_a),
    };
    // The pause changes the block's length from four steps to five, which is why the later
    // numbering and total are taken from count().
    if (k.pause.value > 0) s.push_back(Step(label(4), {}, k.pause));
    return Steps(std::move(s));
  };
  const Steps X = block(1, octagon, k.swing);
  // The negated swing makes this block turn the hub by +swing first and then by -swing. Its labels
  // start at C5, or at C6 when there is a pause.
  const Steps Y = block(X.count() + 1, octagon_opposite, -k.swing);
  // Four X and four Y blocks give 32 steps, or 40 with pauses. Each block brings the hub and the
  // eight objects back to where it began, so the order of blocks can change without a drift.
  head.routine("rotateRutine").cycle(8 * X.count(), X + Y + X + Y + Y + X + X + Y);
}

// --- pull in, spring out -----------------------------------------------------------------------

void pull_in_spring_out(LevelDefinition& head, const PullInSpringOut& k) {
  // Counted in units of dir, the opening leaves the plum at -90, C2 takes it to 180 and C4 back to
  // -90. The cycle therefore closes on the pose left by the opening, not on the start pose.
  head.draw_dir(-1, 1);
  const Names& bombs = pull_in_spring_out_bombs;
  // clang-format off
  head.routine("moveBombRutine")
      .opening(1, {
          {"O1", {turn(plum_hub, dir * -90, 0.5, 0.5, easeInSine)}, 0.5},
      })
      .cycle(4, {
          {"C1", {move_to(bombs, bombs_pulled_in, 0.4, 0, easeInExpo)}, 1.5},
          {"C2", {turn(plum_hub, dir * 270, 1.5, 0.5, easeInSine),
              move_to(bombs, bombs_sprung_out, k.d, k.out_delay, easeOutBounce)}, 1.5},
          {"C3", {move_to(bombs, bombs_pulled_in, 0.4, 0, easeInExpo)}, 1.5},
          {"C4", {turn(plum_hub, dir * -270, 1.5, 0.5, easeInSine),
              move_to(bombs, bombs_sprung_out, k.d, k.out_delay, easeOutBounce)}, 1.5},
      });
  // clang-format on
}

// --- ring trade --------------------------------------------------------------------------------

void ring_trade(LevelDefinition& head, const RingTrade& k) {
  head.draw_dir(-360, 360);
  const Names group = blackberries + plums;
  // A copy is needed because the plums' points are appended to it. The blackberry layout must hold
  // exactly four points, or the plums' points no longer line up with their names in `group`.
  Layout layout1 = k.blackberry1;
  layout1.insert(layout1.end(), plums_large.begin(), plums_large.end());
  Layout layout2 = k.blackberry2;
  layout2.insert(layout2.end(), plums_small.begin(), plums_small.end());
  const Row to_1 = move_to(group, layout1, k.a, 0, easeInOutSine);
  const Row to_2 = move_to(group, layout2, k.a, 0, easeInOutSine);
  // The order plus, minus, minus, plus cancels over the cycle and lets each of the two layouts see
  // both senses once: layout 1 in C2 and C6, layout 2 in C4 and C8.
  const Row plus =
      form({turn(blackberry_hub, dir, k.c, 0, easeInOutSine), turn(plum_hub, -dir, k.c, 0, easeInOutSine)});
  const Row minus =
      form({turn(blackberry_hub, -dir, k.c, 0, easeInOutSine), turn(plum_hub, dir, k.c, 0, easeInOutSine)});
  // clang-format off
  head.routine("moverAllRoutine").cycle(8, {
      {"C1", {to_1}, k.b},
      {"C2", {plus}, k.d},
      {"C3", {to_2}, k.b},
      {"C4", {minus}, k.d},
      {"C5", {to_1}, k.b},
      {"C6", {minus}, k.d},
      {"C7", {to_2}, k.b},
      {"C8", {plus}, k.d},
  });
  // clang-format on
}

// --- cross jumps --------------------------------------------------------------------------------

void cross_jumps(LevelDefinition& head, const CrossJumps& k) {
  head.draw_flag();
  const Names& bombs = cross_bombs;
  const Names& fruits = cross_fruits;
  // The fruits are moved and turned in the same row. Their turns of 65 cancel over either cycle:
  // +65, -65, -65, +65 when the flag is true, and the negatives when it is false.
  auto jump = [&](const Layout& bomb_layout, const Layout& fruit_layout, float fruit_turn) {
    return form(
        {move_to(bombs, bomb_layout, 0.5, 0, easeInQuad), move_to(fruits, fruit_layout, 0.5, 0, easeInQuad),
         turn(fruits, fruit_turn, 0.5, 0, easeInQuad)});
  };
  // Each cycle calls this once with 360 and once with -360, so the hub ends a cycle at the angle
  // where it began.
  auto hub = [&](float angle) { return turn(fruit_hub, angle, k.hub_time, 0, easeOutQuad); };
  // clang-format off
  head.routine("moverBombRoutine")
      .cycles_by_flag(6,
                      {
                          {"C1", {jump(rectangle_a, fruits_inner_cross, 65)}, 0.55},
                          {"C2", {hub(360)}, k.hub_wait},
                          {"C3", {jump(bombs_cross, k.first_outer, -65)}, 0.55},
                          {"C4", {jump(rectangle_b, fruits_inner_cross, -65)}, 0.55},
                          {"C5", {hub(-360)}, k.hub_wait},
                          {"C6", {jump(bombs_cross, fruits_low_cross, 65)}, 0.55},
                      },
                      {
                          {"C1", {jump(rectangle_b, fruits_inner_cross, -65)}, 0.55},
                          {"C2", {hub(-360)}, k.hub_wait},
                          {"C3", {jump(bombs_cross, fruits_wide_cross, 65)}, 0.55},
                          {"C4", {jump(rectangle_a, fruits_inner_cross, 65)}, 0.55},
                          {"C5", {hub(360)}, k.hub_wait},
                          {"C6", {jump(bombs_cross, fruits_low_cross, -65)}, 0.55},
                      });
  // clang-format on
}

}  // namespace layout_morph
