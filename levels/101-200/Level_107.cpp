// Level 107 (corner walkers, on the grid's two squares): a centre turns by half turns while four walkers
// step round the outer square and four round the inner square the other way, nine routines in
// lock-step; the centre turns by -720 over the cycle.
#include "levels/families/corner_walkers.h"

using namespace steps;
using enum EaseType;

// Builds three hand-written step tables, for the centre, one outer walker and one inner walker,
// and derives the other six walkers from the last two. Nothing ties the nine routines together at
// run time except equal step counts and waits: each has 14 steps of b seconds, 16.8 s a cycle.
// Where the centre's turn changes sign, both walkers reverse in the same step, so a change of
// sense has to be made in all three tables.
class Level_107 : public LevelScript {
 public:
  // The inner square is reached through the alias in, not a using directive, because both squares
  // supply a clockwise and the plain name would become ambiguous.
  Level_107() {
    using namespace corner_walkers;
    using namespace corner_walkers::outer_square;
    namespace in = corner_walkers::inner_square;
    LevelDefinition& head = define(107, nine_routine_grid_references);
    // clang-format off
    const Steps centre = {
        {"C1 x4",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C5 x2",  {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C7 x2",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C9",     {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C10",    {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C11",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C12 x2", {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C14",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
    };
    // Each target is a corner next to the previous one, so the walker follows the sides and does
    // not cut across. C14 ends on NW, the corner that C1 leaves for NE, which lets the cycle
    // repeat without a jump.
    const Steps outer = {
        {"C1",  {move_to("mover2", NE, a, 0, easeInOutQuart)}, b},
        {"C2",  {move_to("mover2", SE, a, 0, easeInOutQuart)}, b},
        {"C3",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C4",  {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C5",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C6",  {move_to("mover2", SE, a, 0, easeInOutQuart)}, b},
        {"C7",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C8",  {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C9",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C10", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C11", {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C12", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C13", {move_to("mover2", NE, a, 0, easeInOutQuart)}, b},
        {"C14", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
    };
    // Mirrors the senses of the outer table step by step: C1 to C4 go once round, C5 and C6 go
    // back two corners, C7 and C8 undo that. It closes on sw, next to the se of C1.
    const Steps inner = {
        {"C1",  {move_to("mover6", in::se, a, 0, easeInOutQuart)}, b},
        {"C2",  {move_to("mover6", in::ne, a, 0, easeInOutQuart)}, b},
        {"C3",  {move_to("mover6", in::nw, a, 0, easeInOutQuart)}, b},
        {"C4",  {move_to("mover6", in::sw, a, 0, easeInOutQuart)}, b},
        {"C5",  {move_to("mover6", in::nw, a, 0, easeInOutQuart)}, b},
        {"C6",  {move_to("mover6", in::ne, a, 0, easeInOutQuart)}, b},
        {"C7",  {move_to("mover6", in::nw, a, 0, easeInOutQuart)}, b},
        {"C8",  {move_to("mover6", in::sw, a, 0, easeInOutQuart)}, b},
        {"C9",  {move_to("mover6", in::nw, a, 0, easeInOutQuart)}, b},
        {"C10", {move_to("mover6", in::sw, a, 0, easeInOutQuart)}, b},
        {"C11", {move_to("mover6", in::nw, a, 0, easeInOutQuart)}, b},
        {"C12", {move_to("mover6", in::sw, a, 0, easeInOutQuart)}, b},
        {"C13", {move_to("mover6", in::se, a, 0, easeInOutQuart)}, b},
        {"C14", {move_to("mover6", in::sw, a, 0, easeInOutQuart)}, b},
    };
    // clang-format on
    head.routine("mover1Routine").cycle(14, centre);
    // mover3 to mover5 and mover7 to mover9 stand one, two and three corners on from mover2 and
    // mover6 in every step.
    head.routine("mover2Routine").cycle(14, outer);
    // The offsets 1, 2 and 3, with mover2 itself at 0, give the four walkers different corners in
    // every step. In C1, for example, mover2 heads for NE and mover4, two corners on, for SW.
    head.routine("mover3Routine").cycle(14, walk_on(outer, "mover2", "mover3", clockwise, 1));
    head.routine("mover4Routine").cycle(14, walk_on(outer, "mover2", "mover4", clockwise, 2));
    head.routine("mover5Routine").cycle(14, walk_on(outer, "mover2", "mover5", clockwise, 3));
    head.routine("mover6Routine").cycle(14, inner);
    // The inner table holds corners of the inner square, so it has to be shifted along that
    // square's own order, in::clockwise.
    head.routine("mover7Routine").cycle(14, walk_on(inner, "mover6", "mover7", in::clockwise, 1));
    head.routine("mover8Routine").cycle(14, walk_on(inner, "mover6", "mover8", in::clockwise, 2));
    head.routine("mover9Routine").cycle(14, walk_on(inner, "mover6", "mover9", in::clockwise, 3));
  }

 private:
  // Shared by all three tables: a move or turn takes 0.85 s of a 1.2 s step, leaving 0.35 s of
  // rest. Giving one table another wait would make its routines drift from the rest.
  Seconds a = 0.85, b = 1.2;
};

LEVEL_SCRIPT(Level_107)
