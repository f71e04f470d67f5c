// Level 22 (sliders, a shape of its own): three bombs at the heights 2.9, 1.5 and 0.1 crossing the
// screen; two bars at the middle carry the fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_22(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 22);
  const steps::Layout& at = Level_22_step_2;
  const std::vector<std::string>& names = Level_22_references.list;
  make_bombs(root, script, {names[0], names[1], names[2]}, {at[0], at[1], at[2]});
  engine::GameObject& i1 = make_platform(root, names[3], layout_point(at[3]), {0.2, 0.2});
  make_fruit(i1, {0, 0.8});
  make_fruit(i1, {0, 2.2});
  engine::GameObject& i2 = make_platform(root, names[4], layout_point(at[4]), {0.2, 0.2});
  make_fruit(i2, {-0.9, 3.3});
  make_fruit(i2, {0.9, 3.3});
  set_references(script, {&i1, &i2});
}
