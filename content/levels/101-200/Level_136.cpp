// A bar about (0, 1.6) with fruits at its ends, and its tray `moverPl` across it carrying two bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_136(engine::GameObject& root) {
  LevelScript& script = level_root(root, 136);
  set_reference(script, "mover", make_bar(root, "mover", {0, 1.6}, 3.2, {-1.4, -0.7, 0.7, 1.4}));
  engine::GameObject& tray = make_platform(root, "moverPl", {0, 1.6}, {0.18, 3.2}, 90);
  make_bomb(tray, {1.2, 0});
  make_bomb(tray, {-1.2, 0});
  set_reference(script, "moverPl", tray);
}
