#pragma once
// Corner walkers: walkers that step round the corners of a rectangle, square or diamond, one
// corner on per step, while they (or a centre) turn; the nine-routine grids walk two squares with
// nine routines. Each shape below is a step-table function with the constants its members set, its
// reference list and its corners.

#include "levels/level_script.h"

namespace corner_walkers {

/// The four walkers of the spring walk, the mirror-pair walk and the turning walk.
inline const steps::Names four_walkers = {"mover1", "mover2", "mover3", "mover4"};

/// The square x = +-1.4, y = 0.2 and 3 that the spring walk and the turning walk go round, and
/// where both leave their walkers: mover1 NW, mover2 NE, mover3 SW, mover4 SE.
namespace walk_square {
inline constexpr steps::Point NE{1.4, 3}, SE{1.4, 0.2}, SW{-1.4, 0.2}, NW{-1.4, 3};
inline const steps::Layout end = {NW, NE, SW, SE};
}  // namespace walk_square

// --- spring walk: Level_19, Level_81 -------------------------------------------------------------
// Four walkers step round the corners of one rectangle, now clockwise and now against it, turning
// with a spring as they go. Its members differ only in the times.

struct SpringWalk {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
};

inline const steps::Names spring_walk_references = four_walkers;

void spring_walk(LevelDefinition& head, const SpringWalk& k);

// --- walk round a centre: Level_37, Level_63 -----------------------------------------------------
// A centre turns by -135 or 135 in every step while four walkers step one corner of a rectangle on,
// clockwise when the centre turns by -135 and against it otherwise. Its members differ in the
// times, the corners and one stored target.

/// The corners of a member's rectangle.
struct Corners {
  steps::Point NE, SE, SW, NW;
  /// Where a cycle leaves mover2 .. mover5.
  steps::Layout end() const { return {NW, NE, SE, SW}; }
};

struct WalkRoundACentre {
  steps::Seconds a;  // time of every turn and move
  steps::Seconds b;  // wait of every step of both routines
  Corners corners;
  steps::Point c5_mover2;  // mover2's target in C5, stored apart from SW (the same place)
};

/// The rectangles of Level_37 and Level_63, where their templates stand the walkers.
inline constexpr Corners Level_37_corners{
    .NE = {1.85, 3.7}, .SE = {1.85, 0}, .SW = {-1.85, 0}, .NW = {-1.85, 3.7}};
inline constexpr Corners Level_63_corners{
    .NE = {1.85, 3.65}, .SE = {1.85, -0.05}, .SW = {-1.85, -0.05}, .NW = {-1.85, 3.65}};

/// The centre mover1, which the nine-routine grid also turns, then the walkers mover2 .. mover5
/// (NW, NE, SE, SW when a cycle ends).
inline const steps::Names centre_mover = {"mover1"};
inline const steps::Names walkers_round_a_centre = {"mover2", "mover3", "mover4", "mover5"};
inline const steps::Names walk_round_a_centre_references = centre_mover + walkers_round_a_centre;

void walk_round_a_centre(LevelDefinition& head, const WalkRoundACentre& k);

// --- mirror-pair walk: Level_54, Level_240, Level_286 --------------------------------------------
// Four walkers on the corners of a diamond move one corner on at every step while each spins three
// quarters of a turn, the sense of the spin and of the walk going together. The draw picks one of
// two mirror pairs of routines. Its members differ in `a` and `b`.

struct MirrorPairWalk {
  steps::Seconds a;  // the time of every turn and move
  steps::Seconds b;  // the wait of every step
};

/// The diamond the walkers go round; both pairs of routines leave mover1 .. mover4 on N, E, S, W.
namespace diamond {
inline constexpr steps::Point E{1.9, 1.6}, S{0, -0.3}, W{-1.9, 1.6}, N{0, 3.5};
inline const steps::Layout end = {N, E, S, W};
}  // namespace diamond

inline const steps::Names mirror_pair_walk_references = four_walkers;

/// Writes the pair draw and the routines `rotatorRoutine`, `moverRoutine` (v < 0.5) and
/// `rotator_False_Routine`, `mover_False_Routine` (otherwise) into `head`.
void mirror_pair_walk(LevelDefinition& head, const MirrorPairWalk& k);

// --- nine-routine grid: Level_74, 130, 173, 210, 263, 294; its squares: also Level_84, 107 -------
// The squares of Level_74 and the walk of its first outer walker, which the walkers of Level_84
// walk as well (on the same corners, with their own times and ease), and the scheme of Level_74,
// which Level_130, Level_173, Level_210, Level_263 and Level_294 follow with other times. Level_107
// walks the same squares.

namespace outer_square {
inline constexpr steps::Point NE{1.85, 3.6}, SE{1.85, -0.1}, SW{-1.85, -0.1}, NW{-1.85, 3.6};
/// The corners in the order a walker takes them clockwise (x to the right, y up).
inline const steps::Layout clockwise = {NE, SE, SW, NW};
/// Where a cycle leaves mover2 .. mover5.
inline const steps::Layout end = {NW, NE, SE, SW};
}  // namespace outer_square

namespace inner_square {
inline constexpr steps::Point ne{1.22, 2.97}, se{1.22, 0.53}, sw{-1.22, 0.53}, nw{-1.22, 2.97};
inline const steps::Layout clockwise = {ne, se, sw, nw};
/// Where a cycle of the nine-routine grid leaves mover6 .. mover9.
inline const steps::Layout end = {nw, ne, se, sw};
}  // namespace inner_square

/// mover2's sixteen steps round the outer square: each a move of time `a`, no delay, `ease`, and
/// a wait `b`.
steps::Steps outer_walk(steps::Seconds a, steps::Seconds b, EaseType ease);

/// `walk` of the walker `from` given to `object`, every corner moved `places` on round `ring`.
steps::Steps walk_on(const steps::Steps& walk, const char* from, const char* object,
                     const steps::Layout& ring, int places);

/// mover1 .. mover9: the centre, then the outer and the inner walkers.
inline const steps::Names grid_outer_walkers = {"mover2", "mover3", "mover4", "mover5"};
inline const steps::Names grid_inner_walkers = {"mover6", "mover7", "mover8", "mover9"};
inline const steps::Names nine_routine_grid_references =
    centre_mover + grid_outer_walkers + grid_inner_walkers;

struct NineRoutineGrid {
  steps::Seconds a;  // every tween's time
  steps::Seconds b;  // every step's wait
};

/// Writes the tables of the scheme (the nine routines mover1Routine ... mover9Routine, no draw) into
/// `head`.
void nine_routine_grid(LevelDefinition& head, const NineRoutineGrid& k);

// Level_263's timing fields for the scheme of Level_74; Level_294 behaves exactly as Level_263.
inline constexpr NineRoutineGrid Level_263_constants{.a = 0.8, .b = 1.2};

// --- turning walk: Level_143, Level_202, Level_257, Level_290 ------------------------------------
// Four walkers step round the corners of a square through the layouts A, B and C, and at every step
// each turns by 240 on a vertical side or 180 on a horizontal one. Its members differ in the two
// timing fields and the ease of the turns.

struct TurningWalk {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
  EaseType turn_ease;
};

inline const steps::Names turning_walk_references = four_walkers;

void turning_walk(LevelDefinition& head, const TurningWalk& k);

// Level_257's constants for the scheme of Level_143; Level_290 behaves exactly as Level_257.
inline constexpr TurningWalk Level_257_constants{.a = 0.75, .b = 1.5, .turn_ease = EaseType::easeOutSine};

}  // namespace corner_walkers
