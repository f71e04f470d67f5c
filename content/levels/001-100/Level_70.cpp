// Level 70 (sliders, a shape of its own): two fruits meeting at (0, 1.7), a tray flying out to the
// upper right and a bomb to the lower left.
#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "levels/families/sliders.h"

void build_Level_70(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 70);
  const steps::Layout& at = Level_70_step_2;
  const std::vector<std::string> names = script.definition().references().list;  // two fruits, tray, bomb
  make_fruits(root, script, {names.at(0), names.at(1)}, {at[0], at[1]});
  make_bars(root, script, names.at(2), {at[2]}, {{0.9, {-0.2, 0.2}}});
  make_bombs(root, script, names.at(3), {at[3]});
}
