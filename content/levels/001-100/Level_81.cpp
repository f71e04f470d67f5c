// Level 81 (corner walkers, spring walk): four short bars on the corners of the square x = +-1.4,
// y = 0.2 to 3, where the cycle leaves them (mover1 NW, mover2 NE, mover3 SW, mover4 SE); the bars
// on the diagonal NW-SE carry bombs.
#include "content/levels/parts.h"
#include "levels/families/corner_walkers.h"

void build_Level_81(engine::GameObject& root) {
  using namespace corner_walkers::walk_square;
  LevelScript& script = level_root(root, 81);
  make_bars(root, script, corner_walkers::spring_walk_references, {NW, NE, SW, SE},
            {{1.0, {0.35}, {-0.35}}, {1.0, {-0.3, 0.3}}, {1.0, {-0.3, 0.3}}, {1.0, {-0.35}, {0.35}}});
}
