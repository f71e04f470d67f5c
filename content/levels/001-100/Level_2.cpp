// Level 2 (sliders, a shape of its own): two trays on the line y = 0 part to x = 1.4 and -1.4 and
// meet again at the origin.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_2(engine::GameObject& root) {
  const std::vector<engine::GameObject*> trays =
      make_bars(root, level_root(root, 2), sliders::two_movers, {{0, 0}, {0, 0}}, {{1.0, {}}, {1.0, {}}});
  make_fruit(*trays[0], {0, 0.35});
  make_fruit(*trays[0], {0, 2.35});
  make_fruit(*trays[1], {0, 1.35});
  make_bomb(*trays[1], {0, 3.1});
}
