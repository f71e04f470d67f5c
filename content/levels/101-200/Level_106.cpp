// Level 106 (counter-rotors, a shape of its own): a lime bar and a plum bar high up turn together;
// the bomb bar below turns against them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_106(engine::GameObject& root) {
  LevelScript& script = level_root(root, 106);
  engine::GameObject& moverLime = make_bar(root, "moverLime", {-1.1, 2.7}, 1.6, {-0.6, 0.6});
  engine::GameObject& moverPlum = make_bar(root, "moverPlum", {1.1, 2.7}, 1.6, {-0.6, 0.6});
  engine::GameObject& moverBomb = make_bar(root, "moverBomb", {0, 0.9}, 2.6, {0}, {-1.1, 1.1});
  set_reference(script, "moverLime", moverLime);
  set_reference(script, "moverPlum", moverPlum);
  set_reference(script, "moverBomb", moverBomb);
}
