// Level 179 (hub and satellites, hub and two satellites): the hub and satellites of Level 147.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_179(engine::GameObject& root) {
  hub_and_satellites::make_hub_and_two_satellites(root, level_root(root, 179), -1);
}
