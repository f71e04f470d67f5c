// Level 111 (layout morph, square hops): a hub about (0, 1.65) with bombs close to its pivot, four
// fruits on the square's mirror image round it, and a bar at the bottom with a fruit at each end.
#include "content/levels/layout_morph.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_111(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 111);
  engine::GameObject& hub = make_platform(root, one_hub.list[0], {0, 1.65}, {1.0, 0.16});
  make_bomb(hub, {0.4, 0});
  make_bomb(hub, {-0.4, 0});
  set_references(script, {&hub});
  make_fruits(root, script, square_hoppers, square_mirrored);
  make_bars(root, script, square_hops_bar, {{0, -0.4}}, {{2.0, {-0.85, 0.85}}});
}
