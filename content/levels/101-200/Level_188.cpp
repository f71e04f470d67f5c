// Level 188 (hub and satellites, half-turn pairs): a hub about (0, 1.8) with two bombs, and four
// satellite bars on a diamond round it, each with fruits at its ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_188(engine::GameObject& root) {
  LevelScript& script = level_root(root, 188);
  engine::GameObject& mover0 = make_bar(root, "mover0", {0, 1.8}, 1.0, {}, {-0.4, 0.4});
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 3.3}, 1.0, {-0.4, 0.4});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.45, 1.8}, 1.0, {-0.4, 0.4});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 0.3}, 1.0, {-0.4, 0.4});
  engine::GameObject& mover4 = make_bar(root, "mover4", {-1.45, 1.8}, 1.0, {-0.4, 0.4});
  set_references(script, {&mover0, &mover1, &mover2, &mover3, &mover4});
}
