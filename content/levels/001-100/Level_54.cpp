// Level 54 (corner walkers, mirror-pair walk): four bars on the corners of the diamond, where both
// pairs end their cycle (mover1 N, mover2 E, mover3 S, mover4 W); two carry a bomb.
#include "content/levels/parts.h"
#include "levels/families/corner_walkers.h"

void build_Level_54(engine::GameObject& root) {
  using namespace corner_walkers::diamond;
  LevelScript& script = level_root(root, 54);
  set_reference(script, "mover1", make_bar(root, "mover1", layout_point(N), 1.0, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", layout_point(E), 1.0, {0.35}, {-0.35}));
  set_reference(script, "mover3", make_bar(root, "mover3", layout_point(S), 1.0, {-0.3, 0.3}));
  set_reference(script, "mover4", make_bar(root, "mover4", layout_point(W), 1.0, {-0.35}, {0.35}));
}
