// Level 25 (counter-rotors, a shape of its own): a long bar in the middle swings against two short
// bars above and below it; bombs sit on the short bars between their fruits.
#include "content/levels/counter_rotors.h"

void build_Level_25(engine::GameObject& root) {
  make_bars(root, level_root(root, 25), counter_rotors::bar_and_pair, {{0, 1.75}, {-0.9, 3.0}, {0.9, 0.5}},
            {{2.6, {-1.2, 1.2}}, {1.4, {-0.6}, {0.6}}, {1.4, {0.6}, {-0.6}}});
}
