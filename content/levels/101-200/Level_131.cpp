// Level 131 (sliders, mirror slide): two short bars in the middle of the line y = 0, where they
// come back to, a fruit on each and one above; a bomb on the line y = -0.89 under them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_131(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 131);
  const std::vector<std::string>& names = mirror_slide_references.list;
  engine::GameObject& mover1 = make_bar(root, names[0], layout_point(Level_131_in[0]), 0.9, {0});
  make_fruit(mover1, {0, 1.4});
  engine::GameObject& mover2 = make_bar(root, names[1], layout_point(Level_131_in[1]), 0.9, {0});
  make_fruit(mover2, {0, 2.4});
  set_references(script, {&mover1, &mover2});
  make_bombs(root, script, names[2], {mirror_slide_bomb_right});
}
