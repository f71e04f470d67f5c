// Level 164 (counter-rotors, pair and single): a pair of bars side by side at y = 2.6 with fruits
// at their ends, and a third bar at (0, 0.8) carrying a fruit between two bombs.
#include "content/levels/counter_rotors.h"

void build_Level_164(engine::GameObject& root) {
  counter_rotors::make_pair_and_single(root, level_root(root, 164));
}
