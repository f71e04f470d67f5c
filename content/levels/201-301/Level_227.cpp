// Three short sliders carrying fruit on the rows y = 3.2, 1.45 and -0.3, where each cycle leaves
// them (left, right, left), and two bombs on the side columns where theirs ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_227(engine::GameObject& root) {
  LevelScript& script = level_root(root, 227);
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.5, 3.2}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.5, 1.45}, 0.9, {-0.3, 0.3}));
  set_reference(script, "mover3", make_bar(root, "mover3", {-1.5, -0.3}, 0.9, {0.3}));
  set_reference(script, "moverBomb_1", make_bomb(root, {-1.5, 1.45}, "moverBomb_1"));
  set_reference(script, "moverBomb_2", make_bomb(root, {1.5, 3.2}, "moverBomb_2"));
}
