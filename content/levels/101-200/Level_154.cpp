// Level 154 (rotors, spring rocking): a rocking bar about (0, 1.8) with fruits near its ends and a
// bomb at its middle; `mover1` names a low fixed tray with one fruit, which the script never moves.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_154(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 154), spring_rocking_references, {{0, -0.6}, {0, 1.8}},
            {{0.8, {0}}, {3.2, {-1.4, -0.8, 1.4}, {0}}});
}
