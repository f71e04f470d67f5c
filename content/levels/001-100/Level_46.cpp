// Level 46 (counter-rotors, a shape of its own): an orange bar and a plum bar crossed about (0,
// 1.75) turn against each other by unequal angles; a bomb sits at one end of the plum bar.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_46(engine::GameObject& root) {
  LevelScript& script = level_root(root, 46);
  const steps::Names bars = script.definition().references();  // the orange bar, then the plum bar
  engine::GameObject& orange_bar = make_bar(root, bars.list[0], {0, 1.75}, 3.0, {-1.35, 1.35, 0.6});
  engine::GameObject& plum_bar = make_platform(root, bars.list[1], {0, 1.75}, {2.2, 0.18}, 90);
  make_fruit(plum_bar, {0.95, 0.3}, "plum");
  make_bomb(plum_bar, {-0.95, 0.3});
  set_references(script, {&orange_bar, &plum_bar});
}
