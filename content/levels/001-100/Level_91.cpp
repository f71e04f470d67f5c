// Level 91 (rotors, bouncing turns): two bars side by side at (-1, 1.6) and (1, 1.6), each turning
// about its own middle; the right one carries a bomb at its outer end.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_91(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 91), two_movers, {{-1, 1.6}, {1, 1.6}},
            {{1.6, {-0.6, 0.6}}, {1.6, {-0.6}, {0.6}}});
}
