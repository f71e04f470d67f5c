// Level 32 (rotors, mirrored nine-pair swing): two bars at the heights 2.6 and 0.6 turning
// together, a bomb on each: in the middle of the upper one, at the right end of the lower.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_32(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 32), two_movers, {{0, 2.6}, {0, 0.6}},
            {{2.8, {-1.2, 1.2}, {0}}, {2.8, {-1.2, 0, 0.6}, {1.2}}});
}
