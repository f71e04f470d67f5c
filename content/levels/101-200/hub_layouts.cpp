/*
 * Builds a hub bar, then its satellites in one pass, the number of names choosing both their
 * positions and their fruit.
 */
#include "content/levels/101-200/hub_layouts.h"

#include <cassert>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_hub_with_satellites(LevelScript& script, engine::GameObject& root, const char* hub,
                              std::initializer_list<const char*> satellites) {
  // The loop indexes a table of exactly three or four points, one per name.
  assert(satellites.size() == 3 || satellites.size() == 4);
  set_reference(script, hub, make_bar(root, hub, {0, 1.6}, 1.2, {}, {-0.5, 0.5}));
  const bool four = satellites.size() == 4;
  const engine::Vec2 three_at[] = {{-1.3, 2.8}, {1.3, 2.8}, {0, 0.2}};
  // Name order fixes the corner, clockwise from upper left: the third name gets (1.2, 0.4).
  const engine::Vec2 four_at[] = {{-1.2, 2.8}, {1.2, 2.8}, {1.2, 0.4}, {-1.2, 0.4}};
  int i = 0;
  for (const char* s : satellites) {
    engine::GameObject& bar =
        four ? make_bar(root, s, four_at[i], 0.8, {0.3}) : make_bar(root, s, three_at[i], 0.8, {-0.3, 0.3});
    set_reference(script, s, bar);
    ++i;
  }
}
