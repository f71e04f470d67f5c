/*
 * Lays out rows of bars 0.9 apart and passes them to make_bars, with names, places and loads
 * matched by position.
 */
#include "content/levels/wave_rotors.h"

#include "engine/scene/game_object.h"

namespace wave_rotors {

void make_row_of_four(engine::GameObject& root, LevelScript& script, float y, const BarLoad (&loads)[4]) {
  make_bars(root, script, row_of_four, {{-1.35f, y}, {-0.45f, y}, {0.45f, y}, {1.35f, y}},
            {loads[0], loads[1], loads[2], loads[3]});
}

void make_row_with_two_leaders(engine::GameObject& root, LevelScript& script, float y, float leader_y,
                               const BarLoad& leader, const BarLoad (&loads)[4]) {
  // The leader is second in the list, so its place and load go between those of the first and
  // second row bars; loads[1] belongs to the third entry.
  make_bars(root, script, row_with_two_leaders,
            {{-1.35f, y}, {-1.35f, leader_y}, {-0.45f, y}, {0.45f, y}, {1.35f, y}},
            {loads[0], leader, loads[1], loads[2], loads[3]});
}

}  // namespace wave_rotors
