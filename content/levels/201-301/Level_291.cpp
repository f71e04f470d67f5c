// Level 291 (counter-rotors, spring turns with and against): two bars side by side at y = 2.4 with
// fruits at their ends, and `moverBomb`, a bar with a bomb at each end, turning with the left one
// below them.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_291(engine::GameObject& root) {
  using namespace counter_rotors;
  LevelScript& script = level_root(root, 291);
  make_bars(root, script, spring_turns_pair, {{-1, 2.4}, {1, 2.4}},
            {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}}});
  set_reference(script, "moverBomb", make_bar(root, "moverBomb", {0, 0.6}, 1.6, {}, {-0.7, 0.7}));
}
