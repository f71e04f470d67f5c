#pragma once
// The spinners and arms of the spinner-and-arms levels, shared by their templates: a long spinner
// bar above and short arm bars round it or in a row below it, each carrying fruit and some a bomb.
// The builders take their names from the family's lists (levels/families/spinner_and_arms.h), the
// spinner first and then the arms in the list's order.

#include "content/levels/parts.h"
#include "levels/families/spinner_and_arms.h"

namespace engine {
class GameObject;
}

namespace spinner_and_arms {

/// A spinner bar about (0, 1.75) with a fruit at each end and a bomb beside the middle, and four
/// short arms (upper left, then clockwise) `reach` to either side of the middle and 1.35 above and
/// below it, each with a fruit and a bomb.
void make_spinner_and_corner_arms(engine::GameObject& root, LevelScript& script,
                                  const steps::Names& spinner_then_arms, float reach);

/// A spinner bar about (0, spinner_y) and four arms in a row at arms_y, at x = -1.65, -0.55, 0.55
/// and 1.65 (left to right in the list's order), each with its load.
void make_spinner_and_arm_row(engine::GameObject& root, LevelScript& script,
                              const steps::Names& spinner_then_arms, float spinner_y, const BarLoad& spinner,
                              float arms_y, const BarLoad (&arms)[4]);

/// A spinner bar about (0, spinner_y) and two arms at x = -1 and 1 at arms_y, each with its load.
void make_spinner_and_two_arms(engine::GameObject& root, LevelScript& script,
                               const steps::Names& spinner_then_arms, float spinner_y, const BarLoad& spinner,
                               float arms_y, const BarLoad (&arms)[2]);

/// The flipping arms: a spinner about (0, 2.2) with fruits at its ends and a bomb at its middle;
/// the arms at y = 0.6 each with a fruit at one end, the second and third with a bomb at the other.
void make_flipping_arms(engine::GameObject& root, LevelScript& script);

/// The quarter-turn arms: a spinner about (0, 2.4) with fruits at its ends; the arms at y = 0.7,
/// the outer two with fruits at both ends, the inner two with a fruit and a bomb.
void make_quarter_turn_arms(engine::GameObject& root, LevelScript& script);

/// The alternating arm pairs: a spinner about (0, 2.4) with fruits at its ends and a bomb at its
/// middle; the arms at y = 0.7, the outer pair with fruits at both ends, the inner pair with a
/// fruit on the outer side and a bomb on the inner.
void make_alternating_arm_pairs(engine::GameObject& root, LevelScript& script);

/// The following arms: a spinner about (0, 2.4) with fruits at its ends and a bomb at its middle;
/// two arms at y = 0.7 with a fruit at both ends.
void make_following_arms(engine::GameObject& root, LevelScript& script);

}  // namespace spinner_and_arms
