// A plum cross about (0, 1.75) with four fruits, and four bombs on the corners of the outer square
// that pull in and spring out around it.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_9(engine::GameObject& root) {
  LevelScript& script = level_root(root, 9);
  engine::GameObject& moverPlum = make_group(root, "moverPlum", {0, 1.75});
  for (engine::Vec2 p : {engine::Vec2{0.7, 0}, {-0.7, 0}, {0, 0.7}, {0, -0.7}}) make_fruit(moverPlum, p, "plum");
  set_reference(script, "moverPlum", moverPlum);
  const char* names[] = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4"};
  const engine::Vec2 corners[] = {{-1.85, 3.6}, {1.85, 3.6}, {1.85, -0.1}, {-1.85, -0.1}};
  for (int k = 0; k < 4; ++k) set_reference(script, names[k], make_bomb(root, corners[k], names[k]));
}
