// Level 141 (counter-rotors, three rings): three rings about (0, 1.6): the outer bar `moverGr` with
// fruits at its ends, the middle bar `moverBl` with bombs, the inner bar `moverIn` with two fruits.
#include "content/levels/counter_rotors.h"

void build_Level_141(engine::GameObject& root) {
  counter_rotors::make_three_rings(root, level_root(root, 141));
}
