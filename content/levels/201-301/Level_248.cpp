// Level 248 (counter-rotors, five bars): five upright bars in a row at y = 1.5, each with a fruit
// at its top; the second and fourth carry a bomb at their foot.
#include "content/levels/counter_rotors.h"

void build_Level_248(engine::GameObject& root) {
  counter_rotors::make_five_bars(root, level_root(root, 248));
}
