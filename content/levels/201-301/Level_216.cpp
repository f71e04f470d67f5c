// Level 216 (rotors, spring rocking): a rocking bar about (0, 1.7) with fruits near its ends and a
// bomb beside its middle; `mover1` is left empty, as the script never uses it.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_216(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 216), spring_rocker, {{0, 1.7}}, {{3.2, {-1.4, -0.7, 1.4}, {0.3}}});
}
