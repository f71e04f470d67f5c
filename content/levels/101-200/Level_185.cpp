// Level 185 (rotors, nine-pair swing): two bars one above the other about x = 0, turning together;
// fruits on both, a bomb on the lower.
#include "content/levels/rotors.h"

void build_Level_185(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 185), two_movers, stack_of_two,
            {{2.8, {-1.2, 1.2}}, {2.8, {-1.2, 1.2}, {0}}});
}
