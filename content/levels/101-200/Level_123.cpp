// Level 123 (rotors, a shape of its own): a long bar with fruits about (0, 1.7) and, turning with
// it, a short bar across it carrying a bomb at one end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_123(engine::GameObject& root) {
  LevelScript& script = level_root(root, 123);
  const steps::Names bars = script.definition().references();  // the long bar, then the short one
  engine::GameObject& long_bar = make_bar(root, bars.list[0], {0, 1.7}, 3.4, {-1.5, -0.8, 0.8, 1.5});
  engine::GameObject& short_bar = make_platform(root, bars.list[1], {0, 1.7}, {0.18, 1.6});
  make_bomb(short_bar, {0, 0.7});
  set_references(script, {&long_bar, &short_bar});
}
