// Level 63 (corner walkers, walk round a centre): a centre bar at (0, 1.8), the middle of its
// rectangle, with a fruit at each end and a bomb between; four walkers with fruits on the corners
// where the cycle leaves them (mover2 NW, mover3 NE, mover4 SE, mover5 SW).
#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"

void build_Level_63(engine::GameObject& root) {
  using namespace corner_walkers;
  LevelScript& script = level_root(root, 63);
  make_bars(root, script, walk_round_a_centre_references.list[0], {{0, 1.8}}, {{2.2, {-0.95, 0.95}, {0}}});
  make_walker_bars(root, script, walkers_round_a_centre, Level_63_corners.end(), 0.8);
}
