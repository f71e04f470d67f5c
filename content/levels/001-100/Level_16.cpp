// Three bars turning together at the heights 3, 1.6 and 0.2; bombs at the ends of the middle one,
// the top fruits near the middle of theirs, off the bombs' line of fire.
#include "content/levels/001-100/Level_16.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_16_bars(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {0, 3}, 2.6, {-0.35, 0.35}));
  set_reference(script, "mover2", make_bar(root, "mover2", {0, 1.6}, 2.6, {0}, {-1.1, 1.1}));
  set_reference(script, "mover3", make_bar(root, "mover3", {0, 0.2}, 2.6, {-1.1, 1.1}));
}

void build_Level_16(engine::GameObject& root) { make_Level_16_bars(root, level_root(root, 16)); }
