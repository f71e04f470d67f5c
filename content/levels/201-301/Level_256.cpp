// Level 256 (counter-rotors, a shape of its own): two bars, one above the other about x = 0, with
// fruits towards their ends; the upper one holds a bomb at its middle.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_256(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 256), two_movers, {{0, 2.8}, {0, 0.9}},
            {{2.6, {-1.1, 1.1}, {0}}, {2.6, {-1.1, -0.4, 1.1}}});
}
