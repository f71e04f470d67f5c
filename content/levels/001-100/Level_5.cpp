// A stack of three trays on x = 0, a bomb in the middle of the middle one, the fruits above it off
// its line of fire.
#include "content/levels/001-100/Level_5.h"

#include <string>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_5_stack(engine::GameObject& root, LevelScript& script, const StackShelf (&shelves)[3]) {
  const float heights[] = {1.9f, 2.8f, 3.7f};
  for (int k = 0; k < 3; ++k) {
    const std::string name = "mover" + std::to_string(k + 1);
    const StackShelf& s = shelves[k];
    set_reference(script, name.c_str(), make_bar(root, name, {0, heights[k]}, s.width, s.fruits, s.bombs));
  }
}

void build_Level_5(engine::GameObject& root) {
  make_Level_5_stack(root, level_root(root, 5),
                     {{1.2, {-0.35, 0.35}}, {1.2, {0.45}, {0}}, {1.2, {-0.5, 0.5}}});
}
