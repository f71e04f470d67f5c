#pragma once
// The scheme of Level_20 (hub and satellites), which Level_196 follows as Level_85 does: all five
// objects make a full turn together, then the hub and its companion turn a third of a turn back; the
// block of these two steps runs in a fixed sign order. Members differ in the companion, the times
// and the eases.

#include <string>

#include "levels/level_script.h"

struct Level_20_Scheme {
  const char* companion;  // turns with the hub `mover`
  steps::Seconds a;       // time and wait of the full turns
  EaseType full_ease;
  steps::Seconds back_time;
  EaseType back_ease;
  steps::Seconds back_wait;
};

/// The constants of Level_20.
inline constexpr Level_20_Scheme Level_20_constants = {.companion = "moverOrange", .a = 2.55,
                                                       .full_ease = EaseType::easeInOutCubic, .back_time = 0.8,
                                                       .back_ease = EaseType::easeInOutCubic, .back_wait = 1.65};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_20(LevelDefinition& head, const Level_20_Scheme& k);
