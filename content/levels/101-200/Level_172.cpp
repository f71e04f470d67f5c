// Level 172 (rotors, steady turns): a long bar `moverMain` about (0, 2.4) with fruits at its ends
// and a bomb between, and a banana bar below it at (0, 0.6) with two fruits.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_172(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 172), steady_turns_references, {{0, 2.4}, {0, 0.6}},
            {{3.0, {-1.3, 1.3}, {0}}, {1.8, {-0.75, 0.75}}});
}
