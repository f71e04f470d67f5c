// Two fruit trays on y = 0 that swap sides, and between them two bombs that part and close.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_200(engine::GameObject& root) {
  LevelScript& script = level_root(root, 200);
  engine::GameObject& mover1 = make_bar(root, "mover1", {-1.35, 0}, 0.9, {0});
  make_fruit(mover1, {0, 1.6});
  engine::GameObject& mover2 = make_bar(root, "mover2", {1.35, 0}, 0.9, {0});
  make_fruit(mover2, {0, 2.6});
  engine::GameObject& moverbombL = make_bomb(root, {0.8, 0}, "moverbombL");
  engine::GameObject& moverbombR = make_bomb(root, {0.8, 0}, "moverbombR");
  set_references(script, {&mover1, &mover2, &moverbombL, &moverbombR});
}
