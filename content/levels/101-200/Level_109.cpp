// Level 109 (sliders, a shape of its own): two shuttles on y = 0, each carrying its load 1.8
// towards the middle so that it sweeps across the screen; the two loads ride at different heights.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_109(engine::GameObject& root) {
  using namespace sliders;
  const std::vector<engine::GameObject*> shuttles =
      make_bars(root, level_root(root, 109), two_movers,
                {Level_109_home, {-Level_109_home.x, Level_109_home.y}}, {{0.6, {}}, {0.6, {}}});
  make_fruit(*shuttles[0], {-1.8, 0.9});
  make_bomb(*shuttles[0], {-1.2, 1.7});
  make_fruit(*shuttles[0], {-1.8, 2.5});
  make_fruit(*shuttles[1], {1.8, 1.3});
  make_fruit(*shuttles[1], {1.8, 3.1});
}
