/*
 * Builds the slider templates' objects under the root and registers the movers with the level
 * script under names from the family's lists. Names, layout points and loads are matched by index,
 * so reordering one list alone puts an object in another's place. Fruits and bombs made under a
 * bar or group travel with it.
 */
#include "content/levels/sliders.h"

#include <string>
#include <vector>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

namespace sliders {

void make_stack(engine::GameObject& root, LevelScript& script, const BarLoad (&shelves)[3]) {
  // The parameter type admits exactly three shelves; the names and risen points are read by the
  // same index and need three entries too.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string& name = stack_drop_references.list[k];
    set_reference(script, name.c_str(), make_bar(root, name, layout_point(stack_risen[k]), shelves[k]));
  }
}

void make_shuttles(engine::GameObject& root, LevelScript& script) {
  const std::vector<std::string>& names = shuttles_references.list;
  engine::GameObject& m1 = make_bar(root, names[0], {0, 0}, 0.9, {-0.25, 0.25});
  engine::GameObject& m2 = make_bar(root, names[1], {long_track, 0}, 0.9, {}, {});
  // These offsets are local to the bar: when its centre reaches x = 1.8, this fruit and the bomb
  // 0.6 below it are at x = 0.
  make_fruit(m2, {-1.8, 1.2});
  make_bomb(m2, {-1.8, 0.6});
  make_fruit(m2, {-3.6, 2.2});
  set_references(script, {&m1, &m2});
}

void make_shuttles_and_bomb_arms(engine::GameObject& root, LevelScript& script) {
  const std::vector<std::string>& names = shuttles_and_bomb_arms_references.list;
  engine::GameObject& m1 = make_bar(root, names[0], {0, 0}, 0.9, {-0.25, 0.25});
  engine::GameObject& m2 = make_bar(root, names[1], {short_track, 0}, 0.9, {}, {});
  make_fruit(m2, {-1.4, 2.0});
  make_bomb(m2, {-1.4, 1.1});
  engine::GameObject& left = make_group(root, names[2], {-1.5, 3.0});
  // On the group's origin, the fruit keeps its place when the arm turns; the bomb, 0.8 towards the
  // middle, starts at x = -0.7 and swings round it.
  make_fruit(left, {0, 0});
  make_bomb(left, {0.8, 0});
  engine::GameObject& right = make_group(root, names[3], {1.5, 3.0});
  make_fruit(right, {0, 0});
  make_bomb(right, {-0.8, 0});
  set_references(script, {&m1, &m2, &left, &right});
}

void make_side_sweepers(engine::GameObject& root, LevelScript& script) {
  const steps::Layout& bombs_at = side_sweeps_step_2;
  // make_bombs wants one point per name, so just the four bomb points are passed. The centres
  // below take points 4 and 5 of the first step's layout instead.
  make_bombs(root, script, side_sweeps_bombs, {bombs_at[0], bombs_at[1], bombs_at[2], bombs_at[3]});
  const steps::Layout& centres_at = side_sweeps_step_1;
  const std::vector<std::string>& centres = side_sweeps_centres.list;
  engine::GameObject& upper = make_group(root, centres[0], layout_point(centres_at[4]));
  make_fruit(upper, {-0.35, 0.7});
  make_fruit(upper, {0.35, 0.7});
  engine::GameObject& lower = make_group(root, centres[1], layout_point(centres_at[5]));
  make_fruit(lower, {0, 2.1});
  make_fruit(lower, {0, 3.5});
  set_references(script, {&upper, &lower});
}

void make_bouncing_shuttles(engine::GameObject& root, LevelScript& script, float first_fruit_y) {
  const std::vector<std::string>& names = bouncing_shuttles_shuttles.list;
  engine::GameObject& m1 = make_bar(root, names[0], layout_point(shuttles_back[0]), 0.9, {0});
  make_fruit(m1, {0, first_fruit_y});
  engine::GameObject& m2 = make_bar(root, names[1], layout_point(shuttles_back[1]), 0.9, {0});
  make_fruit(m2, {0, 2.6});
  set_references(script, {&m1, &m2});
  make_bombs(root, script, bouncing_shuttles_bombs, bombs_closed_at_08);
}

void make_wave_column(engine::GameObject& root, LevelScript& script) {
  for (std::size_t k = 0; k < 7; ++k) {
    const std::string& name = wave_column_references.list[k];
    const engine::Vec2 at = layout_point(wave_column_left[k]);
    // Indices 2 and 4 are the third and fifth bars: fruit on the left, bomb on the right. The
    // others carry one fruit at the middle.
    engine::GameObject& bar = k == 2 || k == 4 ? make_bar(root, name, at, 0.8f, {-0.2f}, {0.2f})
                                               : make_bar(root, name, at, 0.8f, {0});
    set_reference(script, name.c_str(), bar);
  }
}

}  // namespace sliders
