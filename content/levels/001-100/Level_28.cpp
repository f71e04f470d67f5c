// Level 28 (rotors, a shape of its own): two bars side by side, turning together; a bomb at each
// inner end.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_28(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 28), two_movers, {{-1, 1.6}, {1, 1.6}},
            {{1.8, {-0.7}, {0.7}}, {1.8, {0.7}, {-0.7}}});
}
