#pragma once
// The squares of Level_74 and the walk of its first outer walker, which the walkers of Level_84 walk
// as well (on the same corners, with their own times and ease), and the scheme of Level_74, which
// Level_130 follows with other times. Level_107 walks the same squares.

#include "levels/level_script.h"

namespace outer_square_of_Level_74 {
inline constexpr steps::Point NE{1.85, 3.6}, SE{1.85, -0.1}, SW{-1.85, -0.1}, NW{-1.85, 3.6};
/// The corners in the order a walker takes them clockwise (x to the right, y up).
inline const steps::Layout clockwise = {NE, SE, SW, NW};
}  // namespace outer_square_of_Level_74

namespace inner_square_of_Level_74 {
inline constexpr steps::Point ne{1.22, 2.97}, se{1.22, 0.53}, sw{-1.22, 0.53}, nw{-1.22, 2.97};
inline const steps::Layout clockwise = {ne, se, sw, nw};
}  // namespace inner_square_of_Level_74

/// mover2's sixteen steps round the outer square: each a move of time `a`, no delay, `ease`, and
/// a wait `b`.
steps::Steps outer_walk_of_Level_74(steps::Seconds a, steps::Seconds b, EaseType ease);

/// `walk` of the walker `from` given to `object`, every corner moved `places` on round `ring`.
steps::Steps walk_on(const steps::Steps& walk, const char* from, const char* object, const steps::Layout& ring,
                     int places);

struct Level_74_Scheme {
  steps::Seconds a;  // every tween's time
  steps::Seconds b;  // every step's wait
};

/// Writes the tables of the scheme (the nine routines mover1Routine ... mover9Routine, no draw) into
/// `head`.
void scheme_of_Level_74(LevelDefinition& head, const Level_74_Scheme& k);
