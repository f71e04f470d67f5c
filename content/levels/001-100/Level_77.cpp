// Level 77 (rotors, meeting rocks): two bars one above the other at y = 0.6 and 2.6, each turning
// about its own middle; the upper one carries a bomb at one end.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_77(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 77), two_movers, {{0, 0.6}, {0, 2.6}},
            {{1.8, {-0.7, 0.7}}, {1.8, {-0.7, 0}, {0.7}}});
}
