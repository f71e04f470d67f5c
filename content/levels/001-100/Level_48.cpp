// Two shuttles on the line y = 0 at x = 0 and 3.6.
#include "content/levels/001-100/Level_48.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_48_shuttles(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 0}, 0.9, {-0.25, 0.25}));
  engine::GameObject& m2 = make_bar(root, "mover2", {3.6, 0}, 0.9, {}, {});
  make_fruit(m2, {-1.8, 1.2});
  make_bomb(m2, {-1.8, 0.6});
  make_fruit(m2, {-3.6, 2.2});
  set_reference(script, "mover2", m2);
}

void build_Level_48(engine::GameObject& root) { make_Level_48_shuttles(root, level_root(root, 48)); }
