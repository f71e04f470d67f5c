#pragma once
// Satellites about a hub, for the templates of the hub-and-satellites levels: short bars that ride
// on their hub (children of it) on a ring, each carrying a fruit and some a bomb as well.

#include <initializer_list>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
}
class LevelScript;

struct SatelliteRing {
  float radius;              // from the hub's centre
  float first_deg = 90;      // where the first satellite stands, counter-clockwise from +x
  float width = 0.7f;        // of each satellite's bar
  std::vector<int> bombs{};  // indices of the satellites that carry a bomb beside their fruit
};

/// Satellites named `names`, children of `hub`, spaced evenly on `ring`, in the order of the names;
/// each carries a fruit at one end of its bar (and a bomb at the other if listed) and is set as the
/// script's reference of its name.
void make_satellites(LevelScript& script, engine::GameObject& hub, std::initializer_list<const char*> names,
                     const SatelliteRing& ring);

/// An eight-spoke wheel: the hub `hub`, a short bar of `hub_width` at `center` with a bomb at its
/// middle, carrying the eight `satellites` on `ring`. The hub and every satellite are set as the
/// script's references of their names.
engine::GameObject& make_wheel(LevelScript& script, engine::GameObject& parent, const char* hub,
                               engine::Vec2 center, float hub_width,
                               std::initializer_list<const char*> satellites, const SatelliteRing& ring);
