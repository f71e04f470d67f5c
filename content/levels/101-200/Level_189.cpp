// A plum bar about (0, 1.75) with fruits at its ends, and four bombs at the outer corners.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_189(engine::GameObject& root) {
  LevelScript& script = level_root(root, 189);
  engine::GameObject& moverPlum = make_bar(root, "moverPlum", {0, 1.75}, 2.2, {-0.9, 0, 0.9});
  engine::GameObject& moverBomb1 = make_bomb(root, {-1.85, 3.6}, "moverBomb1");
  engine::GameObject& moverBomb2 = make_bomb(root, {1.85, 3.6}, "moverBomb2");
  engine::GameObject& moverBomb3 = make_bomb(root, {1.85, -0.1}, "moverBomb3");
  engine::GameObject& moverBomb4 = make_bomb(root, {-1.85, -0.1}, "moverBomb4");
  set_references(script, {&moverPlum, &moverBomb1, &moverBomb2, &moverBomb3, &moverBomb4});
}
