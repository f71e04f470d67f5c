// Level 226 (rotors, quarter then halves): two bars turning about their centres, one high on the
// left and one low on the right, each with fruits at its ends; the lower one has a bomb at its
// middle.
#include "content/levels/rotors.h"

void build_Level_226(engine::GameObject& root) {
  rotors::make_high_and_low_bars(root, level_root(root, 226));
}
