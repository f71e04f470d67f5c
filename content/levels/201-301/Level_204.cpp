// Level 204 (rotors, a shape of its own): two rocking bars, `mover` above `mover1`, with fruits at
// their ends, and two bomb arms low at either side, each with a bomb at its outer end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_204(engine::GameObject& root) {
  LevelScript& script = level_root(root, 204);
  set_reference(script, "mover", make_bar(root, "mover", {0, 2.8}, 2.6, {-1.1, 1.1}));
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 1.3}, 2.6, {-1.1, 1.1}, {0}));
  set_reference(script, "moverL", make_bar(root, "moverL", {-1.2, -0.4}, 1, {}, {-0.4}));
  set_reference(script, "moverR", make_bar(root, "moverR", {1.2, -0.4}, 1, {}, {0.4}));
}
