// Level 225 (rotors, nine-pair swing): two bars, `mover` above `moverPl`, with fruits at their ends
// and a bomb on the upper one.
#include "content/levels/rotors.h"

void build_Level_225(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 225), mover_and_tray, stack_of_two,
            {{2.6, {-1.1, 1.1}, {0.3}}, {2.6, {-1.1, -0.5, 1.1}}});
}
