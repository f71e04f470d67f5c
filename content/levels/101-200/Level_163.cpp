// A hub bar about (0, 1.6) with a bomb at each end and three satellite bars around it, two
// above at the sides and one below, each with two fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_163(engine::GameObject& root) {
  LevelScript& script = level_root(root, 163);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 1.6}, 1.2, {}, {-0.5, 0.5}));
  const char* satellites[] = {"mover1", "mover2", "mover3"};
  const engine::Vec2 at[] = {{-1.3, 2.8}, {1.3, 2.8}, {0, 0.2}};
  for (int i = 0; i < 3; ++i) set_reference(script, satellites[i], make_bar(root, satellites[i], at[i], 0.8, {-0.3, 0.3}));
}
