// Level 69 (rotors, meeting rocks): three bars one above the other at y = 0.2, 1.6 and 3, each
// turning about its own middle; the middle one carries a bomb between its fruits.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_69(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 69), three_movers, {{0, 0.2}, lone_rotor[0], {0, 3}},
            {{1.6, {-0.6, 0.6}}, {1.8, {-0.7, 0.7}, {0}}, {1.6, {-0.6, 0.6}}});
}
