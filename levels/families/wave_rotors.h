#pragma once
// Wave rotors: leaders turn and their followers turn after them, one a little after another, so
// that a turn runs down the row like a wave. Level_59 and Level_83 have shapes of their own, in
// their own files.

#include "levels/level_script.h"

namespace wave_rotors {

// --- leaders and followers: Level_65, Level_76, Level_102, Level_193, Level_250 ------------------
// Two leaders and three followers turn a third of a turn the same way in every step, the followers
// 0.1 s apart. Its members differ in the draw, the turn and the wait; Level_102 and Level_250 have
// one leader only.

struct LeadersAndFollowers {
  float low, high;    // dir when v < 0.5, and otherwise
  steps::Angle turn;  // the turn of every tween of C1
  steps::Seconds a;   // the turn time
  steps::Seconds b;   // the wait
  steps::Names leaders = {"mover1", "mover1_1"};  // turning at once; mover2 to mover4 follow
};

/// Writes the head and table of the scheme into `head` (routine rotateRutine).
void leaders_and_followers(LevelDefinition& head, const LeadersAndFollowers& k);

}  // namespace wave_rotors
