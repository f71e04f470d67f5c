// Level 170 (sliders, mirror slide): two short bars at the centre of the line y = 0, a fruit on
// each and one above; a bomb on the line y = -0.89 under them.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_170(engine::GameObject& root) {
  LevelScript& script = level_root(root, 170);
  engine::GameObject& mover1 = make_bar(root, "mover1", {0, 0}, 0.9, {0});
  make_fruit(mover1, {0, 1.6});
  engine::GameObject& mover2 = make_bar(root, "mover2", {0, 0}, 0.9, {}, {}, 90);
  make_fruit(mover2, {0.8, 0});
  set_reference(script, "mover1", mover1);
  set_reference(script, "mover2", mover2);
  make_bombs(root, script, "mover3_Bomb", {sliders::mirror_slide_bomb_left});
}
