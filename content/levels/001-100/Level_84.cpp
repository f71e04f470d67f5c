// Level 84 (corner walkers, on the grid's outer square): a centre bar at (0, 1.75) with fruits, and
// beside it on the same pivot the bomb arm moverBomb; four walkers with fruits on the corners of the
// outer square where the cycle leaves them (mover2 NW, mover3 NE, mover4 SE, mover5 SW).
#include <string>
#include <vector>

#include "content/levels/corner_walkers.h"
#include "content/levels/parts.h"
#include "engine/scene/game_object.h"

void build_Level_84(engine::GameObject& root) {
  using namespace corner_walkers;
  LevelScript& script = level_root(root, 84);
  const std::vector<std::string> names = script.definition().references().list;  // the centre first
  engine::GameObject& centre = make_bar(root, names.at(0), {0, 1.75}, 2.0, {-0.8, 0.8});
  engine::GameObject& bomb_arm = make_group(root, names.at(1), {0, 1.75});
  make_bomb(bomb_arm, {0, 0.85});
  make_bomb(bomb_arm, {0, -0.85});
  set_references(script, {&centre, &bomb_arm});
  make_walker_bars(root, script, grid_outer_walkers, outer_square::end, 0.8);
}
