// Level 114 (hub and satellites, satellite steps and hub steps): a hub bar about (0, 1.7) with a
// fruit on each end and a bomb beside the pivot; four satellites at the corners of a square round
// it.
#include "content/levels/hub_and_satellites.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_114(engine::GameObject& root) {
  using namespace hub_and_satellites;
  make_bars(root, level_root(root, 114), satellite_steps_and_hub_steps_references,
            {{0, 1.7}, {-1.3, 3.1}, {1.3, 3.1}, {1.3, 0.3}, {-1.3, 0.3}},
            {{1.8, {-0.75, 0.75}, {0.2}},
             {0.9, {-0.3, 0.3}},
             {0.9, {0}},
             {0.9, {-0.3, 0.3}},
             {0.9, {0.3}, {-0.3}}});
}
