// Level 180 (counter-rotors, half and three-quarter turns): two bars, one above the other about x =
// 0, with fruits at their ends and a bomb on the lower one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_180(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 180), half_and_three_quarter_turns_references, {{0, 2.8}, {0, 0.9}},
            {{2.6, {-1.1, 1.1}}, {2.6, {-1.1, 1.1}, {0}}});
}
