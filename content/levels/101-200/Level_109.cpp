// Level 109 (sliders, a shape of its own): two shuttles on y = 0, each carrying its load 1.8
// towards the middle so that it sweeps across the screen; the two loads ride at different heights.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_109(engine::GameObject& root) {
  LevelScript& script = level_root(root, 109);
  engine::GameObject& mover1 =
      make_platform(root, "mover1", layout_point(sliders::Level_109_home), {0.6, 0.18});
  make_fruit(mover1, {-1.8, 0.9});
  make_bomb(mover1, {-1.2, 1.7});
  make_fruit(mover1, {-1.8, 2.5});
  engine::GameObject& mover2 = make_platform(
      root, "mover2", layout_point({-sliders::Level_109_home.x, sliders::Level_109_home.y}), {0.6, 0.18});
  make_fruit(mover2, {1.8, 1.3});
  make_fruit(mover2, {1.8, 3.1});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
}
