// Level 251 (rotors, bouncing turns): two bars, one above the other about x = 0, with fruits at
// their ends and a bomb on the lower one.
#include "content/levels/rotors.h"

void build_Level_251(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 251), two_movers, stack_of_two,
            {{2.6, {-1.1, 1.1}}, {2.6, {-1.1, 1.1}, {-0.3}}});
}
