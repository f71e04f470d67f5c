// Level 9 (layout morph, pull in, spring out): a plum cross about (0, 1.75) with four fruits, and
// four bombs on the corners of the outer square that pull in and spring out around it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_9(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 9);
  const std::vector<std::string>& names = pull_in_spring_out_references.list;
  engine::GameObject& moverPlum = make_group(root, names[0], {0, 1.75});
  for (engine::Vec2 p : {engine::Vec2{0.7, 0}, {-0.7, 0}, {0, 0.7}, {0, -0.7}})
    make_fruit(moverPlum, p, "plum");
  set_references(script, {&moverPlum});
  make_bombs(root, script, pull_in_spring_out_bombs, bombs_sprung_out);
}
