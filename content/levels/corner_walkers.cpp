/*
 * Hangs the walkers under the level's root on the corner points of the family's layouts and
 * registers each with the script under its object name. Names, points and loads are matched by
 * index, so the order of a name list decides which walker stands on which corner.
 */
#include "content/levels/corner_walkers.h"

#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

namespace corner_walkers {

void make_walker_bars(engine::GameObject& root, LevelScript& script, const steps::Names& names,
                      const steps::Layout& layout, float width) {
  // The layout sets the count, so `names` needs at least as many entries as there are points.
  for (std::size_t k = 0; k < layout.size(); ++k) {
    const std::string& name = names.list[k];
    set_reference(script, name.c_str(), make_bar(root, name, layout_point(layout[k]), width, {0}));
  }
}

void make_turning_walkers(engine::GameObject& root, LevelScript& script) {
  const steps::Layout& at = walk_square::end;
  const std::vector<std::string>& names = turning_walk_references.list;
  // Three calls because the third walker is a bare fruit, not a bar; creation still follows the
  // list from 0 to 3.
  make_bars(root, script, {names[0], names[1]}, {at[0], at[1]}, {{1.1, {-0.45, 0.45}}, {1.1, {-0.45, 0.45}}});
  make_fruits(root, script, names[2], {at[2]});
  make_bars(root, script, names[3], {at[3]}, {{1.1, {}, {-0.45, 0.45}}});
}

void make_mirror_pair_walkers(engine::GameObject& root, LevelScript& script) {
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string& name = four_walkers.list[k];
    const engine::Vec2 at = layout_point(diamond::end[k]);
    engine::GameObject& bar = k % 2 == 0 ? make_bar(root, name, at, 1.0f, {-0.35f, 0.35f})
                                         : make_bar(root, name, at, 1.0f, {-0.35f}, {0.35f});
    set_reference(script, name.c_str(), bar);
  }
}

void make_grid_walkers(engine::GameObject& root, LevelScript& script) {
  using enum Target;
  const std::string& centre = centre_mover.list[0];
  set_reference(script, centre.c_str(), make_bar(root, centre, {0, 1.75}, 1.6, {-0.6, 0.6}));
  // Kinds pair with points by index: the outer bomb stands on point 2, the inner ones on points 0
  // and 2.
  make_targets(root, script, grid_outer_walkers, outer_square::end, {fruit, fruit, bomb, fruit});
  make_targets(root, script, grid_inner_walkers, inner_square::end, {bomb, fruit, bomb, fruit});
}

}  // namespace corner_walkers
