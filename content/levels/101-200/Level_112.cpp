// Level 112 (rotors, a shape of its own): mover2 is a bouncing bar about (0, 2) with fruits and a
// bomb; mover1, which no routine turns, is a still shelf below with one fruit.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_112(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 112), two_movers, {{1.1, 0}, {0, 2.0}},
            {{1.0, {0}}, {3.0, {-1.3, -0.6, 1.3}, {0.6}}});
}
