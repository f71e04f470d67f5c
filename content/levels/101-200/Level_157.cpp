// Two hubs at (0, 1.8): `moverBlackberry`, a short bar with a bomb at each end, and `moverPlum`, a
// plain pivot; the four blackberries stand on the small cross and the four plums on the corners of
// the wide rectangle of the first layout.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_157(engine::GameObject& root) {
  LevelScript& script = level_root(root, 157);
  set_reference(script, "moverBlackberry", make_bar(root, "moverBlackberry", {0, 1.8}, 1.3, {}, {-0.55, 0.55}));
  set_reference(script, "moverPlum", make_group(root, "moverPlum", {0, 1.8}));
  const char* berries[] = {"moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4"};
  const engine::Vec2 cross[] = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
  const char* plums[] = {"moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};
  const engine::Vec2 rectangle[] = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
  for (int i = 0; i < 4; ++i) {
    set_reference(script, berries[i], make_fruit(root, cross[i], berries[i]));
    set_reference(script, plums[i], make_fruit(root, rectangle[i], plums[i]));
  }
}
