#include "content/levels/201-301/Level_203.h"

#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_203_objects(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& mover = make_platform(root, "mover", {0, 1.65}, {0.9, 0.12});
  make_bomb(mover, {0.35, 0});
  set_reference(script, "mover", mover);
  engine::GameObject& plum = make_platform(root, "moverPlum", {0, 1.65}, {0.9, 0.12}, 90);
  make_fruit(plum, {0.35, 0});
  set_reference(script, "moverPlum", plum);
  const engine::Vec2 mirror[] = {{0.3187556, 0.5783681}, {-1.071632, 1.331244}, {1.071632, 1.968756}, {-0.3187556, 2.721632}};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    set_reference(script, name.c_str(), make_fruit(root, mirror[k], name));
  }
  set_reference(script, "mover5", make_bar(root, "mover5", {0, -0.9}, 1.6, {-0.65, 0.65}, {0.3}));
}

void build_Level_203(engine::GameObject& root) { make_Level_203_objects(root, level_root(root, 203)); }
