// Level 200 (sliders, bouncing shuttles): two fruit trays on y = 0 that swap sides, and between
// them two bombs that part and close.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_200(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 200);
  engine::GameObject& mover1 = make_bar(root, "mover1", layout_point(shuttles_back[0]), 0.9, {0});
  make_fruit(mover1, {0, 1.6});
  set_reference(script, "mover1", mover1);
  engine::GameObject& mover2 = make_bar(root, "mover2", layout_point(shuttles_back[1]), 0.9, {0});
  make_fruit(mover2, {0, 2.6});
  set_reference(script, "mover2", mover2);
  make_bombs(root, script, bouncing_shuttles_bombs, bombs_closed_at_08);
}
