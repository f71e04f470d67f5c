// Level 29 (rotors, quarter then halves): two bars and two trays, all turning together: bars high
// left and low right, trays across.
#include "content/levels/rotors.h"

void build_Level_29(engine::GameObject& root) {
  LevelScript& script = level_root(root, 29);
  make_bars(root, script, script.definition().references(), {{-1, 2.8}, {1, 0.4}, {1, 2.8}, {-1, 0.4}},
            {{1.6, {-0.6, 0.6}}, {1.6, {-0.6, 0.6}}, {1.2, {}, {0}}, {1.2, {0.4}, {-0.4}}});
}
