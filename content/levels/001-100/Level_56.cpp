// Level 56 (counter-rotors, alternate rocking): five upright bars in a row rock in alternation.
#include "content/levels/counter_rotors.h"

void build_Level_56(engine::GameObject& root) {
  counter_rotors::make_alternate_rockers(root, level_root(root, 56), 1.75f);
}
