#pragma once
// The scheme of Level_176: a spinner turns 630 degrees at constant speed one way and back while
// two arms, a second behind it, turn half turns in the sense of its current turn. Its members
// differ in the waits.

#include "levels/level_script.h"

struct Level_176_Scheme {
  steps::Seconds spin_wait;  // mover0Rutine C1 and C2
  steps::Seconds arm_wait;   // moversRoutine C1-C4
};

/// Level_176's own waits; Level_209 behaves exactly as Level_176.
inline constexpr Level_176_Scheme Level_176_constants{.spin_wait = 10, .arm_wait = 5};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_176 = {"mover0", "mover2", "mover4"};

void scheme_of_Level_176(LevelDefinition& head, const Level_176_Scheme& k);
