// Level 190 (hub and satellites, satellite steps and hub steps): a hub bar about (0, 1.7) with a
// bomb at one end and a fruit at the other; four satellites round it with a fruit each and one
// bomb.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_190(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 190), satellite_steps_and_hub_steps_references,
            {{0, 1.7}, {-1.4, 2.9}, {1.4, 2.9}, {1.4, 0.5}, {-1.4, 0.5}},
            {{1.6, {0.65}, {-0.65}}, {0.8, {0}}, {0.8, {0.2}, {-0.2}}, {0.8, {0}}, {0.8, {0}}});
}
