#include "content/levels/201-301/Level_212.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_212_objects(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& main = make_platform(root, "moverMain", {0, 1.6}, {3.2, 0.18});
  for (float x : {-1.4f, -0.7f, 0.7f, 1.4f}) make_fruit(main, {x, 0.3f});
  set_reference(script, "moverMain", main);
  engine::GameObject& bomb = make_platform(root, "moverBomb", {0, 1.6}, {0.18, 2.4}, 0);
  make_bomb(bomb, {0, 1.1});
  make_bomb(bomb, {0, -1.1});
  set_reference(script, "moverBomb", bomb);
}

void build_Level_212(engine::GameObject& root) { make_Level_212_objects(root, level_root(root, 212)); }
