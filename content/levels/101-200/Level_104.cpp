// Level 104 (rotors, long turns and short backs): three bars stacked about x = 0, turning together:
// fruits at the ends of the lowest bar and near the middle of the top one, bombs beside the middle
// one's centre.
#include "content/levels/rotors.h"
#include "engine/scene/game_object.h"

void build_Level_104(engine::GameObject& root) {
  using namespace rotors;
  make_bars(root, level_root(root, 104), three_movers, {{0, 0.4}, {0, 1.7}, {0, 3.0}},
            {{2.4, {-1.0, 1.0}}, {2.4, {0}, {-0.8, 0.8}}, {2.4, {-0.3, 0.3}}});
}
