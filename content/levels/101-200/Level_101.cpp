// Level 101 (counter-rotors, opposite runs): two bars side by side at height 1.6 turning in
// opposite senses, fruits at their ends and a bomb over each pivot.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_101(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 101), opposite_runs_references, {{-1.0, 1.6}, {1.0, 1.6}},
            {{1.7, {-0.7, 0.7}, {0}}, {1.7, {-0.7, 0.7}, {0}}});
}
