// Level 99 (counter-rotors, alternate rocking): the rockers of Level 56, a little higher.
#include "content/levels/counter_rotors.h"

void build_Level_99(engine::GameObject& root) {
  counter_rotors::make_alternate_rockers(root, level_root(root, 99), 1.9f);
}
