/*
 * Spaces short bars evenly on a ring round a hub, loads each one and registers it with the script;
 * a wheel is the hub bar with such a ring hung on it.
 */
#include "content/levels/satellites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void make_satellites(LevelScript& script, engine::GameObject& hub, std::initializer_list<const char*> names,
                     const SatelliteRing& ring) {
  // Eight names give 45 degrees, so from a first angle of 90 the second stands at 135, the upper
  // left. An empty list skips the loop, leaving the step unused.
  const float step = 360.0f / static_cast<float>(names.size());
  int k = 0;
  for (const char* name : names) {
    const float deg = ring.first_deg + step * static_cast<float>(k);
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 at{ring.radius * std::cos(rad), ring.radius * std::sin(rad)};
    const float end = ring.width * 0.4f;
    engine::GameObject& s = make_platform(hub, name, at, {ring.width, 0.16f}, deg);
    make_fruit(s, {end, 0.25f});
    // Indices count from 0 in name order; one beyond the last name matches nothing.
    if (std::find(ring.bombs.begin(), ring.bombs.end(), k) != ring.bombs.end()) make_bomb(s, {-end, 0.25f});
    set_reference(script, name, s);
    ++k;
  }
}

engine::GameObject& make_wheel(LevelScript& script, engine::GameObject& parent, const char* hub,
                               engine::Vec2 center, float hub_width,
                               std::initializer_list<const char*> satellites, const SatelliteRing& ring) {
  engine::GameObject& h = make_bar(parent, hub, center, hub_width, {}, {0});
  set_reference(script, hub, h);
  make_satellites(script, h, satellites, ring);
  return h;
}
