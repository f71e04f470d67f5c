#pragma once
// The bars of the counter-rotor levels, shared by their templates: bars and groups that turn
// against each other in place. The builders take their names from the family's lists
// (levels/families/counter_rotors.h).

#include "content/levels/parts.h"
#include "levels/families/counter_rotors.h"

namespace engine {
class GameObject;
}

namespace counter_rotors {

/// The alternate rocking: five upright bars in a row at height `y`, each with a fruit at the top,
/// the even-numbered ones also with a bomb at the foot.
void make_alternate_rockers(engine::GameObject& root, LevelScript& script, float y);

/// The pair and single: a pair of bars side by side at y = 2.6 with fruits at their ends, and a
/// third bar at (0, 0.8) carrying a fruit between two bombs.
void make_pair_and_single(engine::GameObject& root, LevelScript& script);

/// The three rings about (0, 1.6): the outer bar with fruits at its ends, the middle bar across it
/// with bombs, the inner bar with two fruits.
void make_three_rings(engine::GameObject& root, LevelScript& script);

/// The swings: two bars side by side at y = 1.8, fruits at their ends, a bomb in the middle of the
/// left one.
void make_swinging_pair(engine::GameObject& root, LevelScript& script);

/// The trio: `mover1` at (0, 2.6) with fruits and a bomb, `mover2_1` and `mover2_2` below it at
/// either side with fruits.
void make_trio(engine::GameObject& root, LevelScript& script);

/// The five bars: five upright bars in a row at y = 1.5, each with a fruit at its top; the second
/// and fourth carry a bomb at their foot.
void make_five_bars(engine::GameObject& root, LevelScript& script);

}  // namespace counter_rotors
