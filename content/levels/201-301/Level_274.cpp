// Level 274 (rotors, nine-pair swing): two bars, one above the other about x = 0, with fruits at
// their ends and a bomb on the upper one.
#include "content/levels/rotors.h"

void build_Level_274(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 274), two_movers, stack_of_two,
            {{2.6, {-1.1, 1.1}, {-0.3}}, {2.6, {-1.1, 0.4, 1.1}}});
}
