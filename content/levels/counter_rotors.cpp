/*
 * Sets up groups of bars that share a level and turn in place, as loaded bars registered on the
 * level script. Some builders pass parallel lists of names, centres and loads to make_bars, which
 * pairs them by position; the others place their bars one by one. In a load the first inner list
 * is fruits and the second bombs, and a missing second list means no bombs.
 */
#include "content/levels/counter_rotors.h"

#include <cstddef>
#include <string>

#include "engine/scene/game_object.h"

namespace counter_rotors {

void make_alternate_rockers(engine::GameObject& root, LevelScript& script, float y) {
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string& name = alternate_rocking_references.list[k];
    // The x positions come to -1.5, -0.75, 0, 0.75 and 1.5. The bar is upright by its size, not by
    // a rotation, so local y runs along it: half its height is 0.8, and a fruit at 0.95 stands
    // just past the end.
    engine::GameObject& bar =
        make_platform(root, name, {-1.5f + 0.75f * static_cast<float>(k), y}, {0.18, 1.6});
    make_fruit(bar, {0, 0.95});
    if (k % 2 == 1) make_bomb(bar, {0, -0.95});
    set_reference(script, name.c_str(), bar);
  }
}

void make_pair_and_single(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, pair_and_single_references, {{-1, 2.6}, {1, 2.6}, {0, 0.8}},
            {{1.7, {-0.7, 0.7}}, {1.7, {-0.7, 0.7}}, {2.2, {0}, {-0.9, 0.9}}});
}

void make_three_rings(engine::GameObject& root, LevelScript& script) {
  const std::string& outer = three_rings_references.list[0];
  const std::string& middle = three_rings_references.list[1];
  const std::string& inner = three_rings_references.list[2];
  set_reference(script, outer.c_str(), make_bar(root, outer, {0, 1.6}, 3.4, {-1.5, 1.5}));
  // With the 0.3 lift of make_bar, the loads of the three bars lie about 1.53, 0.95 and 0.46 from
  // the shared centre, so they keep apart at whatever angle the bars stand.
  set_reference(script, middle.c_str(), make_bar(root, middle, {0, 1.6}, 2.2, {}, {-0.9, 0.9}, 90));
  set_reference(script, inner.c_str(), make_bar(root, inner, {0, 1.6}, 1.0, {-0.35, 0.35}));
}

void make_swinging_pair(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, {"mover1", "mover2"}, {{-1, 1.8}, {1, 1.8}},
            {{1.8, {-0.75, 0.75}, {0}}, {1.8, {-0.75, 0.75}}});
}

void make_trio(engine::GameObject& root, LevelScript& script) {
  make_bars(root, script, trio_references, {{0, 2.6}, {-1.1, 0.9}, {1.1, 0.9}},
            {{1.8, {-0.75, 0.75}, {0}}, {1.4, {-0.55, 0.55}}, {1.4, {-0.55, 0.55}}});
}

void make_five_bars(engine::GameObject& root, LevelScript& script) {
  const float x[] = {-1.8f, -0.9f, 0, 0.9f, 1.8f};
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string& name = five_bars_references.list[k];
    // The 90 degree turn makes local x run up the bar, so 0.45 is near the top and -0.45 near the
    // foot; the 0.3 lift of make_bar becomes a sideways offset.
    const engine::Vec2 at{x[k], 1.5};
    engine::GameObject& bar = k % 2 == 1 ? make_bar(root, name, at, 1.2, {0.45}, {-0.45}, 90)
                                         : make_bar(root, name, at, 1.2, {0.45}, {}, 90);
    set_reference(script, name.c_str(), bar);
  }
}

}  // namespace counter_rotors
