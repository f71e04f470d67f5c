#pragma once
// The walkers of the corner-walker levels, shared by their templates. They stand on the corners of
// their family (levels/families/corner_walkers.h) where a cycle leaves them.

#include "levels/families/corner_walkers.h"

namespace engine {
class GameObject;
}

namespace corner_walkers {

/// Walkers named `names`, one on each point of `layout`: bars of `width` with a fruit at the
/// middle, each set as the script's reference of its name.
void make_walker_bars(engine::GameObject& root, LevelScript& script, const steps::Names& names,
                      const steps::Layout& layout, float width);

/// The turning walk: four walkers on walk_square::end, two bars with a fruit at each end at the
/// top, a fruit and a bar with a bomb at each end at the bottom.
void make_turning_walkers(engine::GameObject& root, LevelScript& script);

/// The mirror-pair walk: four short bars on diamond::end; the first and third carry two fruits, the
/// second and fourth a fruit and a bomb.
void make_mirror_pair_walkers(engine::GameObject& root, LevelScript& script);

/// The nine-routine grid: a centre bar `mover1` at (0, 1.75) with fruits at its ends, the outer
/// walkers on outer_square::end (three fruits and a bomb) and the inner ones on inner_square::end
/// (two fruits and two bombs).
void make_grid_walkers(engine::GameObject& root, LevelScript& script);

}  // namespace corner_walkers
