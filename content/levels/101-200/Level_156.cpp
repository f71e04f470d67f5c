// Level 156 (spinner and arms, a shape of its own): a spinner bar about (0, 2.2) with fruits at its
// ends; two bomb arms below it at either side.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_156(engine::GameObject& root) {
  LevelScript& script = level_root(root, 156);
  make_bars(root, script, script.definition().references(), {{0, 2.2}, {-0.9, 0.5}, {0.9, 0.5}},
            {{3.2, {-1.4, -0.7, 0.7, 1.4}}, {1.2, {}, {-0.45}}, {1.2, {}, {0.45}}});
}
