#include "content/levels/201-301/Level_201.h"

#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_201_objects(engine::GameObject& root, LevelScript& script) {
  engine::GameObject& blackberry = make_platform(root, "moverBlackberry", {0, 1.8}, {1.2, 0.12});
  make_bomb(blackberry, {0.5, 0});
  set_reference(script, "moverBlackberry", blackberry);
  engine::GameObject& plum = make_platform(root, "moverPlum", {0, 1.8}, {1.2, 0.12}, 90);
  make_bomb(plum, {-0.5, 0});
  set_reference(script, "moverPlum", plum);
  const engine::Vec2 cross[] = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}};
  const engine::Vec2 rectangle[] = {{0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
  for (int k = 0; k < 4; ++k) {
    const std::string b = "moverBlackberry" + std::to_string(k + 1), p = "moverPlum" + std::to_string(k + 1);
    set_reference(script, b.c_str(), make_fruit(root, cross[k], b));
    set_reference(script, p.c_str(), make_fruit(root, rectangle[k], p));
  }
}

void build_Level_201(engine::GameObject& root) { make_Level_201_objects(root, level_root(root, 201)); }
