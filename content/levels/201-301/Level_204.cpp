// Level 204 (rotors, a shape of its own): two rocking bars, `mover` above `mover1`, with fruits at
// their ends, and two bomb arms low at either side, each with a bomb at its outer end.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_204(engine::GameObject& root) {
  LevelScript& script = level_root(root, 204);
  make_bars(root, script, script.definition().references(), {{0, 2.8}, {0, 1.3}, {-1.2, -0.4}, {1.2, -0.4}},
            {{2.6, {-1.1, 1.1}}, {2.6, {-1.1, 1.1}, {0}}, {1, {}, {-0.4}}, {1, {}, {0.4}}});
}
