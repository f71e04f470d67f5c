// Level 106 (counter-rotors, a shape of its own): a lime bar and a plum bar high up turn together;
// the bomb bar below turns against them.
#include "content/levels/parts.h"

void build_Level_106(engine::GameObject& root) {
  LevelScript& script = level_root(root, 106);
  make_bars(root, script, script.definition().references(), {{-1.1, 2.7}, {1.1, 2.7}, {0, 0.9}},
            {{1.6, {-0.6, 0.6}}, {1.6, {-0.6, 0.6}}, {2.6, {0}, {-1.1, 1.1}}});
}
