#include "content/levels/201-301/Level_240.h"

#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_240_objects(engine::GameObject& root, LevelScript& script) {
  const engine::Vec2 corners[] = {{0, 3.5}, {1.9, 1.6}, {0, -0.3}, {-1.9, 1.6}};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    engine::GameObject& bar = k % 2 == 0 ? make_bar(root, name, corners[k], 1.0f, {-0.35f, 0.35f})
                                         : make_bar(root, name, corners[k], 1.0f, {-0.35f}, {0.35f});
    set_reference(script, name.c_str(), bar);
  }
}

void build_Level_240(engine::GameObject& root) { make_Level_240_objects(root, level_root(root, 240)); }
