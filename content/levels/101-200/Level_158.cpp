// A hub bar about (0, 1.6) with a bomb at each end, and four satellites on the corners of the
// rectangle x = +-1.2, y = 0.4 and 2.8, each a short bar carrying a fruit.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_158(engine::GameObject& root) {
  LevelScript& script = level_root(root, 158);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 1.2, {}, {-0.5, 0.5}));
  const char* satellites[] = {"mover1", "mover2", "mover3", "mover4"};
  const engine::Vec2 at[] = {{-1.2, 2.8}, {1.2, 2.8}, {1.2, 0.4}, {-1.2, 0.4}};
  for (int i = 0; i < 4; ++i) set_reference(script, satellites[i], make_bar(root, satellites[i], at[i], 0.8, {0.3}));
}
