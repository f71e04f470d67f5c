// Level 189 (layout morph, pull in, spring out): a plum bar about (0, 1.75) with fruits at its
// ends, and four bombs at the outer corners.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_189(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 189);
  const std::vector<std::string>& names = pull_in_spring_out_references.list;
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.75}, 2.2, {-0.9, 0, 0.9}));
  make_bombs(root, script, pull_in_spring_out_bombs, bombs_sprung_out);
}
