// Level 219 (counter-rotors, long and spring turns): a long bar `mover` about (0, 2.6) with fruits,
// and below it `moverBomb`, a bar with a bomb at each end and a fruit between.
#include "content/levels/counter_rotors.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_219(engine::GameObject& root) {
  using namespace counter_rotors;
  make_bars(root, level_root(root, 219), long_and_spring_turns_references, {{0, 2.6}, {0, 0.7}},
            {{2.8, {-1.2, -0.6, 1.2}}, {2.4, {0}, {-1, 1}}});
}
