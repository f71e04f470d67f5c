/*
 * Builds a bar and two companions at one shared point, one companion becoming a pivot for a fruit
 * and the other a bomb.
 */
#include "content/levels/turn_and_slide.h"

#include <cassert>
#include <string>

#include "engine/scene/game_object.h"

namespace turn_and_slide {

void make_spinner_and_companions(engine::GameObject& root, LevelScript& script, const BarLoad& spinner,
                                 int pivot, float fruit_x) {
  // Any other value would leave hung_from null when the fruit is hung on it after the loop.
  assert(pivot == 1 || pivot == 2);
  const std::vector<std::string>& names = spinner_and_companions_references.list;
  make_bars(root, script, names[0], {companions_meet}, {spinner});
  engine::GameObject* hung_from = nullptr;
  // Entry 0 of the names is the bar, so k serves both as the index and as the companion's number.
  for (int k = 1; k <= 2; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    if (k == pivot) {
      hung_from = &make_swaying_pivot(root, name, layout_point(companions_meet));
      set_reference(script, name.c_str(), *hung_from);
    } else {
      make_bombs(root, script, name, {companions_meet});
    }
  }
  make_fruit(*hung_from, {fruit_x, 0});
}

}  // namespace turn_and_slide
