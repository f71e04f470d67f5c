// Level 37 (corner walkers, walk round a centre): a centre bar at (0, 1.85), the middle of its
// rectangle, with bombs at its ends; four walkers with fruits on the corners where the cycle leaves
// them (mover2 NW, mover3 NE, mover4 SE, mover5 SW).
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_37(engine::GameObject& root) {
  using namespace corner_walkers;
  LevelScript& script = level_root(root, 37);
  make_bars(root, script, walk_round_a_centre_references.list[0], {{0, 1.85}}, {{2.0, {0}, {-0.85, 0.85}}});
  make_walker_bars(root, script, walkers_round_a_centre, Level_37_corners.end(), 0.8);
}
