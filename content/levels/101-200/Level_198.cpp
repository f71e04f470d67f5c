// Level 198 (rotors, flip and kick of three): three bars about x = 0 turning together; the middle
// one carries the bombs, the top one its fruits close to its middle.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_198(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 198), flip_and_kick_of_three_references,
            {{0, 0.3}, lone_rotor[0], {0, 2.9}},
            {{2.0, {-0.8, 0.8}}, {2.0, {0}, {-0.7, 0.7}}, {2.0, {-0.15, 0.15}}});
}
