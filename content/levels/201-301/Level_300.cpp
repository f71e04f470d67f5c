// Level 300 (counter-rotors, swings and bomb slider): two pairs of bars: `mover1S` and `mover1P` on
// the left, `mover2S` and `mover2P` on the right, at y = 2.6 and 1.2, with fruits at their ends;
// `mover4`, a bomb, slides on the line y = -1.1.
#include "content/levels/counter_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_300(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 300);
  make_bars(root, script, left_swing_pair + right_swing_pair, {{-1, 2.6}, {-1, 1.2}, {1, 2.6}, {1, 1.2}},
            {{1.6, {-0.65, 0.65}}, {1.6, {-0.65}, {0.65}}, {1.6, {-0.65, 0.65}}, {1.6, {0.65}, {-0.65}}});
  make_bombs(root, script, bomb_slider, {bomb_slider_right});
}
