#pragma once
// The rows of the wave-rotor levels, shared by their templates: short bars in a row that turn in
// place, one after another. The builders take their names from the family's lists
// (levels/families/wave_rotors.h).

#include "content/levels/parts.h"
#include "levels/families/wave_rotors.h"

namespace engine {
class GameObject;
}

namespace wave_rotors {

/// A row of four bars at x = -1.35, -0.45, 0.45 and 1.35 and height `y`, named from row_of_four
/// (mover1 on the left), each with its load.
void make_row_of_four(engine::GameObject& root, LevelScript& script, float y, const BarLoad (&loads)[4]);

/// The row of four with the second leader `mover1_1` at the height `leader_y` over mover1, made
/// after it with the load `leader`.
void make_row_with_two_leaders(engine::GameObject& root, LevelScript& script, float y, float leader_y,
                               const BarLoad& leader, const BarLoad (&loads)[4]);

}  // namespace wave_rotors
