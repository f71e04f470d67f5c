#pragma once
// The two squares of the nine-routine corner walkers, both about (0, 1.75): the corners of the outer
// square in capitals, those of the inner square in lower case. Going NE -> SE -> SW -> NW is the
// sense in which a negative turn carries a point about the centre.

#include <string>

#include "levels/level_script.h"

namespace corners {

inline constexpr steps::Point NE{1.85, 3.6}, SE{1.85, -0.1}, SW{-1.85, -0.1}, NW{-1.85, 3.6};
inline constexpr steps::Point ne{1.22, 2.97}, se{1.22, 0.53}, sw{-1.22, 0.53}, nw{-1.22, 2.97};

/// `run` with every corner replaced by the corner `places` further in the order NE -> SE -> SW -> NW
/// -> NE (ne -> se -> sw -> nw -> ne on the inner square): the walk of the walker that starts that
/// many corners on.
inline steps::Steps corners_on(steps::Steps run, int places) {
  for (int k = 0; k < places; ++k) {
    run = steps::with_points(std::move(run), {{NE, SE}, {SE, SW}, {SW, NW}, {NW, NE},
                                              {ne, se}, {se, sw}, {sw, nw}, {nw, ne}});
  }
  return run;
}

/// The nine routines mover1Routine ... mover9Routine, each of `count` steps: `centre` turns mover1,
/// `outer` walks mover2 and `inner` mover6; mover3 to mover5 walk `outer` one, two and three corners
/// on, mover7 to mover9 walk `inner` so.
inline void nine_walkers(LevelDefinition& head, int count, const steps::Steps& centre, const steps::Steps& outer,
                         const steps::Steps& inner) {
  head.routine("mover1Routine").cycle(count, centre);
  for (int k = 0; k < 4; ++k) {
    const std::string walker = "mover" + std::to_string(2 + k);
    head.routine(walker + "Routine").cycle(count, steps::with_objects(corners_on(outer, k), {{"mover2", walker}}));
  }
  for (int k = 0; k < 4; ++k) {
    const std::string walker = "mover" + std::to_string(6 + k);
    head.routine(walker + "Routine").cycle(count, steps::with_objects(corners_on(inner, k), {{"mover6", walker}}));
  }
}

}  // namespace corners
