// Level 15 (layout morph, cross jumps): a main fruit group about (0, 1.775), four fruits on the
// inner cross around it and four bombs on the corners of the square; the fruits and bombs trade
// crosses and corners.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_15(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 15);
  const std::vector<std::string>& names = cross_jumps_references.list;
  engine::GameObject& main = make_group(root, names[0], {0, 1.775});
  make_fruit(main, {0.35, 0});
  make_fruit(main, {-0.35, 0});
  set_references(script, {&main});
  make_fruits(root, script, cross_fruits, fruits_inner_cross);
  make_bombs(root, script, cross_bombs, rectangle_a);
}
