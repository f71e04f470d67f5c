// Level 287 (rotors, a shape of its own): two bars side by side at y = 1.7, each with fruits at its
// ends; a bomb rides on the left one.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_287(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 287), two_movers, {{-1, 1.7}, {1, 1.7}},
            {{1.8, {-0.75, 0.75}, {0}}, {1.8, {-0.75, 0.75}}});
}
