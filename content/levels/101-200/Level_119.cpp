// Level 119 (counter-rotors, a shape of its own): two fruit bars high up turn together; a bomb bar
// below always turns the opposite way.
#include "content/levels/parts.h"

void build_Level_119(engine::GameObject& root) {
  LevelScript& script = level_root(root, 119);
  make_bars(root, script, script.definition().references(), {{-1.1, 2.6}, {1.1, 2.6}, {0, 0.8}},
            {{1.5, {-0.55, 0.55}}, {1.5, {-0.55, 0.55}}, {2.8, {-0.5}, {-1.2, 1.2}}});
}
