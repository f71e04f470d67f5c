#pragma once
// The hubs and satellites of the hub-and-satellite levels, shared by their templates: short bars
// that ride on their hub or stand round it, each carrying fruit and some a bomb. The builders take
// their names from the family's lists (levels/families/hub_and_satellites.h).

#include <vector>

#include "content/levels/parts.h"
#include "engine/math.h"
#include "levels/families/hub_and_satellites.h"

namespace engine {
class GameObject;
}

namespace hub_and_satellites {

struct SatelliteRing {
  float radius;              // from the hub's centre
  float first_deg = 90;      // where the first satellite stands, counter-clockwise from +x
  float width = 0.7f;        // of each satellite's bar
  std::vector<int> bombs{};  // indices of the satellites that carry a bomb beside their fruit
};

/// Satellites named `names`, children of `hub`, spaced evenly on `ring`, in the order of the names;
/// each carries a fruit at one end of its bar (and a bomb at the other if listed) and is set as the
/// script's reference of its name.
void make_satellites(LevelScript& script, engine::GameObject& hub, const steps::Names& names,
                     const SatelliteRing& ring);

/// A hub and its satellites: the first of `hub_then_satellites` a bar about `center` carrying
/// `hub_load`, the others its satellites on `ring`; each set as the script's reference of its name.
/// Returns the hub.
engine::GameObject& make_hub_and_satellites(LevelScript& script, engine::GameObject& parent,
                                            const steps::Names& hub_then_satellites, engine::Vec2 center,
                                            const BarLoad& hub_load, const SatelliteRing& ring);

/// An eight-spoke wheel: the hub, the first of `hub_then_spokes`, a short bar of `hub_width` at
/// `center` with a bomb at its middle, carrying the others as satellites on `ring`. The hub and
/// every satellite are set as the script's references of their names.
engine::GameObject& make_wheel(LevelScript& script, engine::GameObject& parent,
                               const steps::Names& hub_then_spokes, engine::Vec2 center, float hub_width,
                               const SatelliteRing& ring);

/// The first of `hub_then_satellites`, a hub bar about (0, 1.6) with a bomb at each end, and the
/// three or four others round it, each a short bar carrying fruit: three stand two above at the
/// sides and one below, four on the corners of the rectangle x = +-1.2, y = 0.4 and 2.8. Sets the
/// script's references to them.
void make_hub_with_satellites(LevelScript& script, engine::GameObject& root,
                              const steps::Names& hub_then_satellites);

/// The hub and two satellites: moverMain, a hub bar about (0, 1.6) with fruits at its ends; mover1
/// and mover2, satellite bars above and below it, each with a fruit on the side `fruit_side` (-1
/// left, 1 right) and a bomb on the other. The satellites turn in step, so their fruits stay on one
/// side and their bombs on the other: no bomb shields a fruit from the rest point.
void make_hub_and_two_satellites(engine::GameObject& root, LevelScript& script, float fruit_side);

}  // namespace hub_and_satellites
