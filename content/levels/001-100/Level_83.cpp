// Level 83 (wave rotors, a shape of its own): a row of four bars at the height 2.0, each with a
// fruit at one end; the first and the third carry a bomb at their other end.
#include "content/levels/wave_rotors.h"

void build_Level_83(engine::GameObject& root) {
  wave_rotors::make_row_of_four(
      root, level_root(root, 83), 2.0,
      {{0.8, {0.3}, {-0.3}}, {0.8, {-0.3, 0.3}}, {0.8, {-0.3}, {0.3}}, {0.8, {-0.3, 0.3}}});
}
