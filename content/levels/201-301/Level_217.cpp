// Level 217 (counter-rotors, a shape of its own): two bars, one above the other about x = 0, with
// fruits at their ends and a bomb on the upper one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_217(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 217), two_movers, {{0, 2.8}, {0, 0.9}},
            {{2.6, {-1.1, 1.1}, {0}}, {2.6, {-1.1, -0.5, 1.1}}});
}
