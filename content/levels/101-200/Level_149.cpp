// Level 149 (sliders, a shape of its own): two bars on their upper lanes at either side: `mover1`
// on y = 0 at the right, `mover2` on y = 0 at the left; each carries two fruits, and a bomb hangs
// under `mover2`.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/sliders.h"

void build_Level_149(engine::GameObject& root) {
  using namespace sliders;
  const std::vector<engine::GameObject*> bars =
      make_bars(root, level_root(root, 149), two_movers, {Level_149_east, Level_149_west},
                {{1.0, {-0.3, 0.3}}, {1.0, {-0.3, 0.3}}});
  make_bomb(*bars[1], {0, 1.2});
}
