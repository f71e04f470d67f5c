// Two bars, `moverPit` above `moverBan`, with fruits towards their ends and a bomb on the lower one.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_208(engine::GameObject& root) {
  LevelScript& script = level_root(root, 208);
  set_reference(script, "moverPit", make_bar(root, "moverPit", {0, 2.8}, 2.6, {-1.1, 1.1}));
  set_reference(script, "moverBan", make_bar(root, "moverBan", {0, 0.9}, 2.6, {-1.1, 1.1}, {0}));
}
