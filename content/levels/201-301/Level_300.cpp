// Level 300 (counter-rotors, swings and bomb slider): two pairs of bars: `mover1S` and `mover1P` on
// the left, `mover2S` and `mover2P` on the right, at y = 2.6 and 1.2, with fruits at their ends;
// `mover4`, a bomb, slides on the line y = -1.1.
#include "content/levels/counter_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_300(engine::GameObject& root) {
  LevelScript& script = level_root(root, 300);
  set_reference(script, "mover1S", make_bar(root, "mover1S", {-1, 2.6}, 1.6, {-0.65, 0.65}));
  set_reference(script, "mover1P", make_bar(root, "mover1P", {-1, 1.2}, 1.6, {-0.65}, {0.65}));
  set_reference(script, "mover2S", make_bar(root, "mover2S", {1, 2.6}, 1.6, {-0.65, 0.65}));
  set_reference(script, "mover2P", make_bar(root, "mover2P", {1, 1.2}, 1.6, {0.65}, {-0.65}));
  make_bombs(root, script, counter_rotors::bomb_slider, {counter_rotors::bomb_slider_right});
}
