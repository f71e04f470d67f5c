// Level 291 (counter-rotors, spring turns with and against): two bars side by side at y = 2.4 with
// fruits at their ends, and `moverBomb`, a bar with a bomb at each end, turning with the left one
// below them.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"

void build_Level_291(engine::GameObject& root) {
  LevelScript& script = level_root(root, 291);
  make_bars(root, script, script.definition().references(), {{-1, 2.4}, {1, 2.4}, {0, 0.6}},
            {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}}, {1.6, {}, {-0.7, 0.7}}});
}
