// A turning hub bar of fruit at (0, 2.3), a crown bar with fruits bobbing above the bombs, and the
// two bombs closed together on the row y = -0.55.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_235(engine::GameObject& root) {
  LevelScript& script = level_root(root, 235);
  set_reference(script, "moverCrown", make_bar(root, "moverCrown", {0, 0.8}, 1.6, {-0.6, 0.6}));
  set_reference(script, "moverBombMain", make_bar(root, "moverBombMain", {0, 2.3}, 2.6, {-1.1, 1.1}, {0}));
  set_reference(script, "moverBomb1", make_bomb(root, {0, -0.55}, "moverBomb1"));
  set_reference(script, "moverBomb2", make_bomb(root, {0, -0.55}, "moverBomb2"));
}
