#include "content/levels/201-301/Level_231.h"

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_Level_231_objects(engine::GameObject& root, LevelScript& script) {
  const float heights[] = {2.975f, 1.575f, 0.175f, -1.225f};
  const char* names[] = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4"};
  for (int k = 0; k < 4; ++k) {
    const float x = k % 2 == 0 ? 1.8f : -1.8f;
    set_reference(script, names[k], make_bomb(root, {x, heights[k]}, names[k]));
  }
  engine::GameObject& upper = make_group(root, "mover_I_", {0, 0.1});
  make_fruit(upper, {-0.35, 0.7});
  make_fruit(upper, {0.35, 0.7});
  set_reference(script, "mover_I_", upper);
  engine::GameObject& lower = make_group(root, "mover_I_I_", {0, -0.1});
  make_fruit(lower, {0, 2.1});
  make_fruit(lower, {0, 3.5});
  set_reference(script, "mover_I_I_", lower);
}

void build_Level_231(engine::GameObject& root) { make_Level_231_objects(root, level_root(root, 231)); }
