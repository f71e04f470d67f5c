/*
 * Builds a hub and the short bars round it, and sets each as the script's reference of its name.
 * There are two arrangements. make_satellites makes the satellites children of the hub, so their
 * places are relative to it and they move with it; make_hub_and_satellites and make_wheel end
 * there. The last two builders put hub and satellites side by side under the root, in the root's
 * coordinates, so turning the hub does not carry the others.
 */
#include "content/levels/hub_and_satellites.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

namespace hub_and_satellites {

void make_satellites(LevelScript& script, engine::GameObject& hub, const steps::Names& names,
                     const SatelliteRing& ring) {
  // Even spacing over the full circle: four names stand 90 degrees apart, eight 45.
  const float step = 360.0f / static_cast<float>(names.list.size());
  int k = 0;
  for (const std::string& name : names.list) {
    const float deg = ring.first_deg + step * static_cast<float>(k);
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 at{ring.radius * std::cos(rad), ring.radius * std::sin(rad)};
    const float end = ring.width * 0.4f;
    // The bar is turned by the same angle as its place on the ring, so it lies along the radius.
    // With `first_deg` 90, satellite 0 stands straight above the hub with its fruit at the outer
    // end and a bomb, if listed, at the inner one.
    engine::GameObject& s = make_platform(hub, name, at, {ring.width, 0.16f}, deg);
    make_fruit(s, {end, 0.25f});
    // `bombs` counts satellites from 0, without the hub; an index beyond the last satellite
    // matches nothing.
    if (std::find(ring.bombs.begin(), ring.bombs.end(), k) != ring.bombs.end()) make_bomb(s, {-end, 0.25f});
    set_reference(script, name.c_str(), s);
    ++k;
  }
}

engine::GameObject& make_hub_and_satellites(LevelScript& script, engine::GameObject& parent,
                                            const steps::Names& hub_then_satellites, engine::Vec2 center,
                                            const BarLoad& hub_load, const SatelliteRing& ring) {
  const std::string& hub = hub_then_satellites.list.front();
  engine::GameObject& h = make_bar(parent, hub, center, hub_load);
  set_reference(script, hub.c_str(), h);
  // The list must not be empty. The hub's name is dropped from a copy, so `hub` above, which
  // refers into the caller's list, stays valid.
  steps::Names satellites = hub_then_satellites;
  satellites.list.erase(satellites.list.begin());
  make_satellites(script, h, satellites, ring);
  return h;
}

engine::GameObject& make_wheel(LevelScript& script, engine::GameObject& parent,
                               const steps::Names& hub_then_spokes, engine::Vec2 center, float hub_width,
                               const SatelliteRing& ring) {
  return make_hub_and_satellites(script, parent, hub_then_spokes, center, {hub_width, {}, {0}}, ring);
}

void make_hub_with_satellites(LevelScript& script, engine::GameObject& root,
                              const steps::Names& hub_then_satellites) {
  const std::vector<std::string>& names = hub_then_satellites.list;
  assert(names.size() == 4 || names.size() == 5);
  set_reference(script, names[0].c_str(), make_bar(root, names[0], {0, 1.6}, 1.2, {}, {-0.5, 0.5}));
  // `four` counts satellites, not names: five names are a hub and four satellites. The same shift
  // gives `i - 1` below.
  const bool four = names.size() == 5;
  const engine::Vec2 three_at[] = {{-1.3, 2.8}, {1.3, 2.8}, {0, 0.2}};
  const engine::Vec2 four_at[] = {{-1.2, 2.8}, {1.2, 2.8}, {1.2, 0.4}, {-1.2, 0.4}};
  for (std::size_t i = 1; i < names.size(); ++i) {
    const std::string& s = names[i];
    engine::GameObject& bar = four ? make_bar(root, s, four_at[i - 1], 0.8, {0.3})
                                   : make_bar(root, s, three_at[i - 1], 0.8, {-0.3, 0.3});
    set_reference(script, s.c_str(), bar);
  }
}

void make_hub_and_two_satellites(engine::GameObject& root, LevelScript& script, float fruit_side) {
  // With `fruit_side` 1 both fruits stand at x = 0.55 and both bombs at -0.55; -1 swaps them. The
  // value is a factor, so another size would shift them along the bar.
  const float f = 0.55f * fruit_side;
  make_bars(root, script, main_hub_and_two_satellites, {{0, 1.6}, {0, 3.2}, {0, 0.1}},
            {{2.4, {-1.0, 1.0}}, {1.4, {f}, {-f}}, {1.4, {f}, {-f}}});
}

}  // namespace hub_and_satellites
