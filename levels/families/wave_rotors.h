#pragma once
// Wave rotors: leaders turn and their followers turn after them, one a little after another, so
// that a turn runs down the row like a wave. Level_59 and Level_83 have shapes of their own, in
// their own files.

#include "levels/level_script.h"

namespace wave_rotors {

/// The followers, turning after the leaders in this order.
inline const steps::Names followers = {"mover2", "mover3", "mover4"};
/// A row of four, mover1 leading (the reference list of Level_59, Level_83, Level_102 and
/// Level_250).
inline const steps::Names row_of_four = steps::Names{"mover1"} + followers;
/// A row of four with a second leader, mover1_1, beside the first (Level_65, Level_76, Level_193).
inline const steps::Names two_leaders = {"mover1", "mover1_1"};
inline const steps::Names row_with_two_leaders = two_leaders + followers;

// --- leaders and followers: Level_65, Level_76, Level_102, Level_193, Level_250 ------------------
// Two leaders and three followers turn a third of a turn the same way in every step, the followers
// 0.1 s apart. Its members differ in the draw, the turn and the wait; Level_102 and Level_250 have
// one leader only.

struct LeadersAndFollowers {
  float low, high;                     // dir when v < 0.5, and otherwise
  steps::Angle turn;                   // the turn of every tween of C1
  steps::Seconds a;                    // the turn time
  steps::Seconds b;                    // the wait
  steps::Names leaders = two_leaders;  // turning at once; the followers follow
};

/// Writes the head and table of the scheme into `head` (routine rotateRutine).
void leaders_and_followers(LevelDefinition& head, const LeadersAndFollowers& k);

}  // namespace wave_rotors
