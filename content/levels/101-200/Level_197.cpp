// Level 197 (rotors, rocker): a rocking bar about (0, 1.4) with fruits out at the ends and a bomb
// just off the pivot.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_197(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 197), lone_mover, {{0, 1.4}}, {{3.6, {-1.6, -1.0, 1.0, 1.6}, {0.3}}});
}
