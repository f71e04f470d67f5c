// Level 34 (counter-rotors, a shape of its own): a green bar above, a blue bar below and a short
// inner bar between them spring about; bombs ride on the inner bar.
#include "content/levels/counter_rotors.h"
#include "engine/scene/game_object.h"

void build_Level_34(engine::GameObject& root) {
  const std::vector<engine::GameObject*> bars =
      make_bars(root, level_root(root, 34), counter_rotors::green_blue_inner, {{0, 2.8}, {0, 0.7}, {0, 1.75}},
                {{2.4, {-1.1, 1.1}}, {2.4, {-1.1, 1.1}}, {1.4, {}, {-0.6}}});
  make_bomb(*bars[2], {0.6, -0.3});
}
