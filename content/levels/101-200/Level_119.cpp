// Level 119 (counter-rotors, a shape of its own): two fruit bars high up turn together; a bomb bar
// below always turns the opposite way.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_119(engine::GameObject& root) {
  LevelScript& script = level_root(root, 119);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.1, 2.6}, 1.5, {-0.55, 0.55});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.1, 2.6}, 1.5, {-0.55, 0.55});
  engine::GameObject& moverBomb = make_bar(root, "moverBomb", {0, 0.8}, 2.8, {-0.5}, {-1.2, 1.2});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "moverBomb", moverBomb);
}
