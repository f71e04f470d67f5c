#include "content/levels/201-301/Level_234.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_234_objects(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& m1 = make_bar(root, "mover1", {-1.35, 0}, 0.9, {0});
  make_fruit(m1, {0, 1.8});
  set_reference(script, "mover1", m1);
  engine::GameObject& m2 = make_bar(root, "mover2", {1.35, 0}, 0.9, {0});
  make_fruit(m2, {0, 2.6});
  set_reference(script, "mover2", m2);
  set_reference(script, "moverbombL", make_bomb(root, {0.8, 0}, "moverbombL"));
  set_reference(script, "moverbombR", make_bomb(root, {0.8, 0}, "moverbombR"));
}

void build_Level_234(engine::GameObject& root) { make_Level_234_objects(root, level_root(root, 234)); }
