// Level 140 (counter-rotors, a shape of its own): two bars side by side at y = 1.8, fruits at their
// ends, a bomb at the inner end of the right one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_140(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 140), two_movers, {{-1, 1.8}, {1, 1.8}},
            {{1.8, {-0.75, 0.75}}, {1.8, {0.75}, {-0.75}}});
}
