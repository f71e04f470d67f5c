// Level 229 (counter-rotors, spring turns with and against): two bars side by side at y = 1.7, each
// with fruits at its ends; a bomb rides on the right one.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_229(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 229), spring_turns_pair, {{-1, 1.7}, {1, 1.7}},
            {{1.8, {-0.75, 0.75}}, {1.8, {-0.75, 0.75}, {0}}});
}
