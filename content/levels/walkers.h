#pragma once
// The walkers of the corner-walker and nine-routine grid levels, shared by their templates.

namespace engine {
class GameObject;
}
class LevelScript;

/// Four walkers `mover1`..`mover4` on the corners of the square x = +-1.4, y = 0.2 and 3, in the
/// layout every cycle ends in: two bars with a fruit at each end at the top, a fruit and a bar with
/// a bomb at each end at the bottom.
void make_square_walkers(engine::GameObject& root, LevelScript& script);

/// A centre bar `mover1` at (0, 1.75) with fruits at its ends, the outer ring `mover2`..`mover5`
/// (x = +-1.85, y = -0.1 and 3.6: three fruits and a bomb) and the inner ring `mover6`..`mover9`
/// (x = +-1.22, y = 0.53 and 2.97: two fruits and two bombs), each on the corner a cycle ends on.
void make_grid_walkers(engine::GameObject& root, LevelScript& script);
