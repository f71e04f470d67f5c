// Level 125 (layout morph, ring trade): two hubs about (0, 1.8), each with a bomb out on its arm;
// the blackberries on the outer points and the plums on the inner square, two of the plums bombs.
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"
#include "levels/families/layout_morph.h"

void build_Level_125(engine::GameObject& root) {
  using namespace layout_morph;
  LevelScript& script = level_root(root, 125);
  const std::vector<std::string>& names = ring_trade_references.list;
  engine::GameObject& moverBlackberry = make_platform(root, names[0], {0, 1.8}, {1.1, 0.14});
  make_bomb(moverBlackberry, {0.5, 0});
  engine::GameObject& moverPlum = make_platform(root, names[5], {0, 1.8}, {0.14, 1.1});
  make_bomb(moverPlum, {0, -0.5});
  set_references(script, {&moverBlackberry, &moverPlum});
  make_fruits(root, script, blackberries, blackberries_large);
  for (std::size_t k = 0; k < 4; ++k) {
    // The even-numbered plums are bombs.
    const steps::Names plum = plums.list[k];
    if (k % 2 == 0) {
      make_fruits(root, script, plum, {plums_small[k]});
    } else {
      make_bombs(root, script, plum, {plums_small[k]});
    }
  }
}
