/*
 * Each scheme function writes its routines into the LevelDefinition it is handed, taking times,
 * waits and sometimes corners from a small constants struct. Moves and turns go into separate
 * routines, which stay matched step for step because they have the same number of steps and the
 * same wait. A layout gives one target per walker, in the order of the names list passed with it.
 * outer_walk and walk_on only build tables and touch no level; nine_routine_grid derives the
 * routines of all eight walkers from the one table that outer_walk returns.
 */
#include "levels/families/corner_walkers.h"

namespace corner_walkers {

using namespace steps;
using enum EaseType;
using Side = RoutineTable::Side;

// The moves use three layouts, and every even step returns to the one named `end`, so mover1 goes
// SW, NW, SW, NW, NE, NW and so on. Because C12 lands on `end`, C1 of the next cycle is again a
// move along one side and not a jump across the rectangle.
void spring_walk(LevelDefinition& head, const SpringWalk& k) {
  using namespace walk_square;
  const Names& walkers = four_walkers;
  // In `end` mover1 and mover4 stand on opposite corners, and so do mover2 and mover3. The two
  // walkers of a pair therefore cross the same kind of side in any step (NW to SW while SE goes to
  // NE), which lets one angle serve both.
  const Names outer = {"mover1", "mover4"}, inner = {"mover2", "mover3"};
  // clang-format off
  head.routine("moverRutine").cycle(12, {
      {"C1",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C2",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C3",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C4",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C5",  {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C6",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C7",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C8",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C9",  {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C10", {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C11", {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C12", {move_to(walkers, end, k.a, 0, easeOutSine)}, k.b},
  });
  // The spans have to follow the layouts above: the pair on the vertical sides turns 240, the pair
  // on the horizontal sides 180. In C5 and C6 mover1 goes to NE and back, so the outer pair
  // changes to 180 there. Over a cycle each walker turns six times by 240 and six times by 180,
  // 2520 or seven full turns, and ends at its starting angle.
  head.routine("rotateRutine").cycle(12, {
      {"C1 x4", {turn(outer, 240, k.a, 0, spring), turn(inner, 180, k.a, 0, spring)}, k.b},
      {"C5 x2", {turn(outer, 180, k.a, 0, spring), turn(inner, 240, k.a, 0, spring)}, k.b},
      {"C7 x2", {turn(outer, 240, k.a, 0, spring), turn(inner, 180, k.a, 0, spring)}, k.b},
      {"C9 x4", {turn(outer, 180, k.a, 0, spring), turn(inner, 240, k.a, 0, spring)}, k.b},
  });
  // clang-format on
}

// All four walkers step the same way round in any one step, so no two share a corner. mover2 shows
// the route from NW: NE, SE, SW, NW clockwise, the same four sides back, two sides out and two
// back, then NE and NW twice.
void walk_round_a_centre(LevelDefinition& head, const WalkRoundACentre& k) {
  // C5 takes mover2's target from k.c5_mover2 and not from this SW, so a new rectangle has to set
  // both.
  const Point NE = k.corners.NE, SE = k.corners.SE, SW = k.corners.SW, NW = k.corners.NW;
  const Names& walkers = walkers_round_a_centre;
  const Steps centre_turn = {{"C1", {turn(centre_mover, -135, k.a, 0, easeInOutExpo)}, k.b}};
  // The run lengths add up to the 16 steps (4 + 4 + 2 + 2 + 1 + 1 + 1 + 1) and are the runs of the
  // walk below; change a run in one and the other must follow. Plus keeps -135 and minus makes it
  // 135, eight steps each, so the centre nets 0.
  head.routine("mover1Routine")
      .cycle(16, in_sign_order(
                     centre_turn, {plus * 4, minus * 4, plus * 2, minus * 2, plus, minus, plus, minus}));
  // clang-format off
  head.routine("mover2Routine").cycle(16, {
      {"C1",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C2",  {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C3",  {move_to(walkers, {SW, NW, NE, SE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C4",  {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C5",  {move_to(walkers, {k.c5_mover2, NW, NE, SE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C6",  {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C7",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C8",  {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C9",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C10", {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C11", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C12", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C13", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C14", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C15", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C16", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
  });
  // clang-format on
}

// The false walk is the true walk with {E, S, W, N} and {W, N, E, S} exchanged. The other two
// layouts are common to both, since two corners on from N is S whichever way a walker goes. In the
// true pair 270 goes with a clockwise step: eight more of these than of the others would be needed
// for nothing else than the net, ten or more steps on and three back, so a changed sign needs its
// layouts changed too.
void mirror_pair_walk(LevelDefinition& head, const MirrorPairWalk& k) {
  // Declares the draw that the Side::if_true and Side::if_false routines below depend on.
  head.draw_pair();
  using namespace diamond;
  const Names& walkers = four_walkers;
  // clang-format off
  const Steps rotator = {
      {"C1 x4", {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C5 x2", {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C7 x6", {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C13",   {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C14",   {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
  };
  // clang-format on
  head.routine("rotatorRoutine", Side::if_true).cycle(14, rotator);
  // clang-format off
  head.routine("moverRoutine", Side::if_true).cycle(14, {
      {"C1",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C2",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C3",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C4",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C5",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C6",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C7",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C8",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C9",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C10", {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C11", {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C12", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C13", {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C14", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
  head.routine("rotator_False_Routine", Side::if_false).cycle(14, negated(rotator));
  // clang-format off
  head.routine("mover_False_Routine", Side::if_false).cycle(14, {
      {"C1",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C2",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C3",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C4",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C5",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C6",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C7",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C8",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C9",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C10", {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C11", {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C12", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C13", {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C14", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
  });
  // clang-format on
}

// Starting from NW, the walk makes one clockwise lap (C1 to C4), goes back to SE, returns to NW by
// C8, then shuttles on the sides next to NW. Ten steps run clockwise and six against, a net of one
// lap, so C16 ends on NW and the table can repeat.
Steps outer_walk(Seconds a, Seconds b, EaseType ease) {
  using namespace outer_square;
  // clang-format off
  return {
      {"C1",  {move_to("mover2", NE, a, 0, ease)}, b},
      {"C2",  {move_to("mover2", SE, a, 0, ease)}, b},
      {"C3",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C4",  {move_to("mover2", NW, a, 0, ease)}, b},
      {"C5",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C6",  {move_to("mover2", SE, a, 0, ease)}, b},
      {"C7",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C8",  {move_to("mover2", NW, a, 0, ease)}, b},
      {"C9",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C10", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C11", {move_to("mover2", SW, a, 0, ease)}, b},
      {"C12", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C13", {move_to("mover2", SW, a, 0, ease)}, b},
      {"C14", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C15", {move_to("mover2", NE, a, 0, ease)}, b},
      {"C16", {move_to("mover2", NW, a, 0, ease)}, b},
  };
  // clang-format on
}

// First the tweens are given to the new object, then each corner is replaced by the one `places`
// further round `ring`. With the outer clockwise ring and places = 1, a target of NE becomes SE
// and the final NW becomes NE. The ring has to hold the corners the walk really uses, which is why
// the inner walkers pass the inner one.
Steps walk_on(const Steps& walk, const char* from, const char* object, const Layout& ring, int places) {
  return with_points(with_objects(walk, {{from, object}}), ring_shifted(ring, places));
}

void nine_routine_grid(LevelDefinition& head, const NineRoutineGrid& k) {
  using namespace outer_square;
  namespace in = inner_square;
  const Steps centre_turn = {{"C1", {turn(centre_mover, -180, k.a, 0, easeInOutQuart)}, k.b}};
  // Eleven plus steps of -180 and five minus steps of 180 leave -1080, three full turns, so the
  // centre ends each cycle at its starting angle.
  head.routine("mover1Routine")
      .cycle(16, in_sign_order(
                     centre_turn, {plus * 4, minus * 2, plus * 4, minus, plus, minus, plus * 2, minus}));
  const Steps outer = outer_walk(k.a, k.b, easeInOutQuart);
  head.routine("mover2Routine").cycle(16, outer);
  // Shifts of 1, 2 and 3 put the walkers on the three corners mover2 leaves free; at the end of a
  // cycle they stand on NE, SE and SW.
  head.routine("mover3Routine").cycle(16, walk_on(outer, "mover2", "mover3", clockwise, 1));
  head.routine("mover4Routine").cycle(16, walk_on(outer, "mover2", "mover4", clockwise, 2));
  head.routine("mover5Routine").cycle(16, walk_on(outer, "mover2", "mover5", clockwise, 3));
  // mover2's walk mirrored across the line through NW and SE and carried to the inner square.
  const Steps inner = with_objects(
      with_points(outer, {{NE, in::sw}, {SE, in::se}, {SW, in::ne}, {NW, in::nw}}), {{"mover2", "mover6"}});
  // The mirroring reverses the sense: while mover2 opens clockwise with NE, SE, SW, mover6 goes
  // sw, se, ne. Both finish on their own north-west corner.
  head.routine("mover6Routine").cycle(16, inner);
  head.routine("mover7Routine").cycle(16, walk_on(inner, "mover6", "mover7", in::clockwise, 1));
  head.routine("mover8Routine").cycle(16, walk_on(inner, "mover6", "mover8", in::clockwise, 2));
  head.routine("mover9Routine").cycle(16, walk_on(inner, "mover6", "mover9", in::clockwise, 3));
}

// B is where a cycle ends, and A and C are each one side away from it, so every odd step leaves B
// and every even step comes back.
void turning_walk(LevelDefinition& head, const TurningWalk& k) {
  const Point TL = walk_square::NW, TR = walk_square::NE, BR = walk_square::SE, BL = walk_square::SW;
  const Layout A = {BL, TL, BR, TR}, C = {TR, BR, TL, BL};
  const Layout& B = walk_square::end;
  const Names& walkers = four_walkers;
  // Moves keep easeOutSine whatever the member sets; k.turn_ease reaches the turns only.
  auto to = [&](const Layout& l) { return move_to(walkers, l, k.a, 0, easeOutSine); };
  // clang-format off
  head.routine("moverRutine").cycle(12, {
      {"C1", {to(A)}, k.b},  {"C2", {to(B)}, k.b},  {"C3", {to(A)}, k.b},   {"C4", {to(B)}, k.b},
      {"C5", {to(C)}, k.b},  {"C6", {to(B)}, k.b},  {"C7", {to(A)}, k.b},   {"C8", {to(B)}, k.b},
      {"C9", {to(C)}, k.b},  {"C10", {to(B)}, k.b}, {"C11", {to(C)}, k.b},  {"C12", {to(B)}, k.b},
  });
  // clang-format on
  // Between A and B mover1 and mover4 travel vertical sides (240), between B and C mover2 and mover3.
  auto spin = [&](const char* walker, float angle) { return turn(walker, angle, k.a, 0, k.turn_ease); };
  // These four rows belong to steps between A and B, the next four to steps between B and C. The
  // spans of the rotate table must change where the move table changes between A and C, at C5, C7
  // and C9.
  const Row m1_240 = spin("mover1", 240), m2_180 = spin("mover2", 180), m3_180 = spin("mover3", 180),
            m4_240 = spin("mover4", 240);
  const Row m1_180 = spin("mover1", 180), m2_240 = spin("mover2", 240), m3_240 = spin("mover3", 240),
            m4_180 = spin("mover4", 180);
  // clang-format off
  head.routine("rotateRutine").cycle(12, {
      {"C1 x4", {m1_240, m2_180, m3_180, m4_240}, k.b},
      {"C5 x2", {m1_180, m2_240, m3_240, m4_180}, k.b},
      {"C7 x2", {m1_240, m2_180, m3_180, m4_240}, k.b},
      {"C9 x4", {m1_180, m2_240, m3_240, m4_180}, k.b},
  });
  // clang-format on
}

}  // namespace corner_walkers
