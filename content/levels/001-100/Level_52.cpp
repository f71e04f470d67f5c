// Level 52 (rotors, sign pattern): one bar about (0, 1.7): three fruits and a bomb among them.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_52(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 52), lone_mover1, {{0, 1.7}}, {{3.0, {-1.3, -0.65, 1.3}, {0.6}}});
}
