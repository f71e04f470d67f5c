// Level 298 (rotors, a shape of its own): a centre bar `mover0` at (0, 1.6) with a bomb at each
// end, and four short bars on the corners of the rectangle x = +-1.2, y = 0.4 and 2.8, each with a
// fruit at its ends.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_298(engine::GameObject& root) {
  LevelScript& script = level_root(root, 298);
  make_bars(root, script, script.definition().references(),
            {{0, 1.6}, {-1.2, 2.8}, {1.2, 2.8}, {1.2, 0.4}, {-1.2, 0.4}},
            {{1.2, {}, {-0.5, 0.5}},
             {0.8, {-0.3, 0.3}},
             {0.8, {-0.3, 0.3}},
             {0.8, {-0.3, 0.3}},
             {0.8, {-0.3, 0.3}}});
}
