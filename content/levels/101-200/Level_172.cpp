// Level 172 (rotors, steady turns): a long bar `moverMain` about (0, 2.4) with fruits at its ends
// and a bomb between, and a banana bar below it at (0, 0.6) with two fruits.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_172(engine::GameObject& root) {
  LevelScript& script = level_root(root, 172);
  set_reference(script, "moverMain", make_bar(root, "moverMain", {0, 2.4}, 3.0, {-1.3, 1.3}, {0}));
  set_reference(script, "moverBanana", make_bar(root, "moverBanana", {0, 0.6}, 1.8, {-0.75, 0.75}));
}
