#pragma once
// The scheme of Level_12 (hub and satellites), which Level_122 follows: in every step two satellites
// turn a quarter turn one way and two the other way, and the hub turns with the second pair,
// starting later; one block of one step runs in a fixed sign order. Members differ in times, delay
// and the satellites' ease.

#include "levels/level_script.h"

struct Level_12_Scheme {
  steps::Seconds sat_time;
  EaseType sat_ease;
  steps::Seconds hub_time, hub_delay;  // the hub eases in, exponentially
  steps::Seconds wait;
};

/// The constants of Level_12.
inline constexpr Level_12_Scheme Level_12_constants = {
    .sat_time = 1.15, .sat_ease = EaseType::easeOutBack, .hub_time = 1.15, .hub_delay = 1.15, .wait = 2.3};

/// Writes the head and tables of the scheme (routine `moverRoutine`) into `head`.
void scheme_of_Level_12(LevelDefinition& head, const Level_12_Scheme& k);
