// Level 104 (rotors, long turns and short backs): three bars stacked about x = 0, turning together:
// fruits at the ends of the lowest bar and near the middle of the top one, bombs beside the middle
// one's centre.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_104(engine::GameObject& root) {
  LevelScript& script = level_root(root, 104);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 0.4}, 2.4, {-1.0, 1.0});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 1.7}, 2.4, {0}, {-0.8, 0.8});
  engine::GameObject& mover3 = make_bar(root, "mover3", {0, 3.0}, 2.4, {-0.3, 0.3});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  set_reference(script, "mover3", mover3);
}
