// Level 145 (counter-rotors, swings): two bars side by side at y = 1.8, fruits at their ends, a
// bomb in the middle of the left one.
#include "content/levels/counter_rotors.h"

void build_Level_145(engine::GameObject& root) {
  counter_rotors::make_swinging_pair(root, level_root(root, 145));
}
