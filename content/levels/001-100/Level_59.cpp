// Level 59 (wave rotors, a shape of its own): a row of four bars at the height 1.6, each with a
// fruit at one end; the second and the fourth carry a bomb at their other end.
#include "content/levels/wave_rotors.h"

void build_Level_59(engine::GameObject& root) {
  wave_rotors::make_row_of_four(
      root, level_root(root, 59), 1.6,
      {{0.8, {-0.3, 0.3}}, {0.8, {0.3}, {-0.3}}, {0.8, {-0.3, 0.3}}, {0.8, {-0.3}, {0.3}}});
}
