// Level 259 (hub and satellites, hub and satellite wave): a hub bar about (0, 1.6) with a bomb at
// each end and three satellite bars around it, two above at the sides and one below, each with two
// fruits.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_259(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_hub_with_satellites(level_root(root, 259), root, hub_and_satellite_wave_references);
}
