#include "content/levels/201-301/Level_211.h"

#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_211_objects(engine::GameObject& root, LevelScript& script) {
  const float heights[] = {3.7f, 2.85f, 2.05f, 1.25f, 0.45f, -0.35f, -1.2f};
  for (int k = 0; k < 7; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    engine::GameObject& bar =
        k == 2 || k == 4 ? make_bar(root, name, {-1.25f, heights[k]}, 0.8f, {-0.2f}, {0.2f})
                         : make_bar(root, name, {-1.25f, heights[k]}, 0.8f, {0});
    set_reference(script, name.c_str(), bar);
  }
}

void build_Level_211(engine::GameObject& root) { make_Level_211_objects(root, level_root(root, 211)); }
