#include "content/levels/201-301/Level_226.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_226_objects(engine::GameObject& root, LevelScript& script) {
  set_reference(script, "mover1", make_bar(root, "mover1", {-1.0, 2.6}, 1.8, {-0.75, 0.75}));
  set_reference(script, "mover2", make_bar(root, "mover2", {1.0, 0.8}, 1.8, {-0.75, 0.75}, {0}));
}

void build_Level_226(engine::GameObject& root) { make_Level_226_objects(root, level_root(root, 226)); }
