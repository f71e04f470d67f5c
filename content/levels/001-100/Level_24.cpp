// Level 24 (sliders, a shape of its own): two trays on x = 0 at the heights 3.4 and 0, a bomb on
// the lower.
#include "content/levels/parts.h"
#include "levels/families/sliders.h"

void build_Level_24(engine::GameObject& root) {
  make_bars(root, level_root(root, 24), sliders::two_movers, sliders::trays_high_low,
            {{1.4, {-0.45, 0.45}}, {1.4, {0.45}, {-0.45}}});
}
