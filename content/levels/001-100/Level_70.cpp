// Level 70 (sliders, a shape of its own): two fruits meeting at (0, 1.7), a tray flying out to the
// upper right and a bomb to the lower left.
#include "content/levels/parts.h"
#include "levels/families/sliders.h"

void build_Level_70(engine::GameObject& root) {
  using namespace sliders;
  LevelScript& script = level_root(root, 70);
  const steps::Layout& at = Level_70_step_2;
  make_fruits(root, script, {"mover1", "mover2"}, {at[0], at[1]});
  make_bars(root, script, "mover3", {at[2]}, {{0.9, {-0.2, 0.2}}});
  make_bombs(root, script, "mover4", {at[3]});
}
