// Level 72 (counter-rotors, a shape of its own): a bar in the middle swings against two bars at the
// upper right and lower left, each with a fruit and a bomb.
#include "content/levels/counter_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_72(engine::GameObject& root) {
  const std::vector<engine::GameObject*> bars = make_bars(
      root, level_root(root, 72), counter_rotors::bar_and_pair, {{0, 1.75}, {1.0, 3.0}, {-1.0, 0.5}},
      {{2.2, {-1.0}}, {1.3, {0.55}, {-0.55}}, {1.3, {-0.55}, {0.55}}});
  make_fruit(*bars[0], {1.0, -0.3});
}
