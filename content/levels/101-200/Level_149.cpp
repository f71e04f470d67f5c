// Level 149 (sliders, a shape of its own): two bars on their upper lanes at either side: `mover1`
// on y = 0 at the right, `mover2` on y = 0 at the left; each carries two fruits, and a bomb hangs
// under `mover2`.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_149(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 149);
  engine::GameObject& mover1 = make_bar(root, "mover1", layout_point(Level_149_east), 1.0, {-0.3, 0.3});
  engine::GameObject& mover2 = make_bar(root, "mover2", layout_point(Level_149_west), 1.0, {-0.3, 0.3});
  make_bomb(mover2, {0, 1.2});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
