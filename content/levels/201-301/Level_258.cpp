// Level 258 (rotors, long turns and turns back): two bars, `mover` above `moverPl`, with fruits
// towards their ends and a bomb on the lower one.
#include "content/levels/rotors.h"

void build_Level_258(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 258), mover_and_tray, stack_of_two,
            {{2.6, {-1.1, 0.5, 1.1}}, {2.6, {-1.1, 1.1}, {0}}});
}
