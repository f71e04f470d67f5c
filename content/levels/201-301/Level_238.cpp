// Level 238 (hub and satellites, hub and two satellites): the hub and satellites of Level 147 in
// mirror: the satellites' fruits on the right.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"

void build_Level_238(engine::GameObject& root) {
  hub_and_satellites::make_hub_and_two_satellites(root, level_root(root, 238), 1);
}
