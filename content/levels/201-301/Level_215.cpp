// Level 215 (sliders, a shape of its own): two bars on the line x = 0, mover1 at the top and mover2
// at the bottom (where the cycle's last step leaves them); the lower one carries a bomb between its
// fruits.
#include "content/levels/parts.h"
#include "levels/families/sliders.h"

void build_Level_215(engine::GameObject& root) {
  make_bars(root, level_root(root, 215), sliders::two_movers, sliders::trays_high_low,
            {{1.6, {-0.6, 0, 0.6}}, {1.6, {-0.6, 0.6}, {0}}});
}
