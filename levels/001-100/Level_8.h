#pragma once
// The scheme of Level_8, shared with Level_186: a bomb climbs to the top of one side and drops to its
// bottom, then the other side, while a bomb platform slides beneath it; as the bomb starts down, the
// fruit group of that side is put at the world origin and flies back to its place in 0.2 s. Members
// differ in the points and times.

#include "levels/level_script.h"

struct Level_8_Scheme {
  steps::Point left_top, left_bottom, right_top, right_bottom;  // the bomb's path
  steps::Seconds climb_time, climb_wait, drop_time, drop_wait;
  steps::Point platform_left, platform_right;
  steps::Seconds platform_time, platform_wait;
};

/// Writes the tables of the scheme (routines `moverBombRoutine`, `moverBombPlatformRoutine`; no
/// draw) into `head`.
void scheme_of_Level_8(LevelDefinition& head, const Level_8_Scheme& k);
