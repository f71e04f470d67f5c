// Level 208 (rotors, a shape of its own): two bars, `moverPit` above `moverBan`, with fruits
// towards their ends and a bomb on the lower one.
#include "content/levels/rotors.h"

void build_Level_208(engine::GameObject& root) {
  using namespace rotors;
  LevelScript& script = level_root(root, 208);
  make_bars(root, script, script.definition().references(), stack_of_two,
            {{2.6, {-1.1, 1.1}}, {2.6, {-1.1, 1.1}, {0}}});
}
