// Level 54 (corner walkers, mirror-pair walk): four bars on the corners of the diamond, where both
// pairs end their cycle (mover1 N, mover2 E, mover3 S, mover4 W); two carry a bomb.
#include "content/levels/parts.h"
#include "levels/families/corner_walkers.h"

void build_Level_54(engine::GameObject& root) {
  using namespace corner_walkers::diamond;
  LevelScript& script = level_root(root, 54);
  make_bars(root, script, corner_walkers::mirror_pair_walk_references, {N, E, S, W},
            {{1.0, {-0.3, 0.3}}, {1.0, {0.35}, {-0.35}}, {1.0, {-0.3, 0.3}}, {1.0, {-0.35}, {0.35}}});
}
