#pragma once
// The scheme of Level_134: objects that turn together make long accelerating turns, each followed
// at once by a kick against it, in fourteen pairs: A, the pair of steps 1-2, and B, its mirror
// image, as A B A B B A A B A B A A B B; the cycle nets 0. Its members differ in the draw, the
// angles of pair A, the times and waits.

#include "levels/level_script.h"

struct Level_134_Scheme {
  steps::Names objects;
  float dir_low, dir_high;
  steps::Angle long_turn, kick;  // the pair of steps 1-2 (A)
  steps::Seconds long_time, long_wait;
  steps::Seconds kick_time, kick_wait;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_134 = {"mover1", "mover2", "mover3"};

void scheme_of_Level_134(LevelDefinition& head, const Level_134_Scheme& k);
