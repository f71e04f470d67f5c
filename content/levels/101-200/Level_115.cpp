// Level 115 (counter-rotors, opposite pair): two bars one above the other turning in opposite
// senses: fruits at the ends, a bomb near each pivot.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_115(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 115), opposite_pair_references, {{0, 0.7}, {0, 2.7}},
            {{2.6, {-1.1, 1.1}, {0.35}}, {2.6, {-1.1, 1.1}, {-0.35}}});
}
