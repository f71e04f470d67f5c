// Level 195 (counter-rotors, a shape of its own): a pair of bars at height 2.6 turning in opposite
// senses, and a third bar below turning alone.
#include "content/levels/counter_rotors.h"

void build_Level_195(engine::GameObject& root) {
  make_bars(root, level_root(root, 195), counter_rotors::three_movers, {{-1.05, 2.6}, {1.05, 2.6}, {0, 0.8}},
            {{1.6, {-0.6, 0.6}}, {1.6, {-0.6, 0.6}}, {2.4, {-0.4}, {-1.0, 1.0}}});
}
