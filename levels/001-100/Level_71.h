#pragma once
// The scheme of Level_71, which Level_114 and Level_190 follow: satellite steps, in which four
// satellites start one after another, alternate with hub steps in which the hub turns the way the
// first satellite did. Its block of the two steps runs in a fixed sign order. Members differ in
// times, draw, the way the turns are written and the satellites' delays.

#include <array>

#include "levels/level_script.h"

struct Level_71_Scheme {
  float low, high;                       // dir when v < 0.5, else
  steps::Angle back, on;                 // the turns written -dir and dir in the block
  std::array<steps::Seconds, 4> delays;  // of mover1, mover3, mover2, mover4 in a satellite step
  steps::Seconds sat_time, sat_wait;
  steps::Seconds hub_time, hub_wait;
};

/// The constants of Level_71.
inline constexpr Level_71_Scheme Level_71_constants = {
    .low = -90, .high = 90, .back = -steps::dir, .on = steps::dir, .delays = {0, 0.125, 0.25, 0.375},
    .sat_time = 0.5, .sat_wait = 0.9, .hub_time = 0.9, .hub_wait = 1.5};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_71 = {"moverMain", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and tables of the scheme (routine `rotate1Rutine`) into `head`.
void scheme_of_Level_71(LevelDefinition& head, const Level_71_Scheme& k);
