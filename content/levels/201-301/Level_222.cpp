#include "content/levels/201-301/Level_222.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_222_objects(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 0}, 0.9, {-0.25, 0.25}));
  engine::GameObject& m2 = make_bar(root, "mover2", {2.8, 0}, 0.9, {}, {});
  make_fruit(m2, {-1.4, 2.0});
  make_bomb(m2, {-1.4, 1.1});
  set_reference(script, "mover2", m2);
  engine::GameObject& left = make_group(root, "moverBombLeft", {-1.5, 3.0});
  make_fruit(left, {0, 0});
  make_bomb(left, {0.8, 0});
  set_reference(script, "moverBombLeft", left);
  engine::GameObject& right = make_group(root, "moverBombRight", {1.5, 3.0});
  make_fruit(right, {0, 0});
  make_bomb(right, {-0.8, 0});
  set_reference(script, "moverBombRight", right);
}

void build_Level_222(engine::GameObject& root) { make_Level_222_objects(root, level_root(root, 222)); }
