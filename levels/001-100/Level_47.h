#pragma once
// The scheme of Level_47, which Level_103 follows: in every step two satellites turn a quarter turn
// one way and two with the hub the other way, the hub easing back and taking longer; one block of
// one step runs in a fixed sign order. Members differ in the draw, the way the turns are written and
// the times.

#include "levels/level_script.h"

struct Level_47_Scheme {
  float low, high;        // dir when v < 0.5, else
  steps::Angle back, on;  // the turns of mover1 and mover4, and of the others, in the block
  steps::Seconds sat_time, hub_time, wait;
};

/// The constants of Level_47.
inline constexpr Level_47_Scheme Level_47_constants = {
    .low = -1, .high = 1, .back = steps::dir * -90, .on = steps::dir * 90, .sat_time = 1.3, .hub_time = 1.375,
    .wait = 2.2};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_47 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and tables of the scheme (routine `moverRoutine`) into `head`.
void scheme_of_Level_47(LevelDefinition& head, const Level_47_Scheme& k);
