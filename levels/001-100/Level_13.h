#pragma once
// The scheme of Level_13, shared with Level_113: one object swings by 440 and kicks back a quarter
// turn, in a fixed order of senses. Members differ in their times and the swings' ease.

#include "levels/level_script.h"

struct Level_13_Scheme {
  steps::Seconds a, b;  // time and wait of the swings by 440
  EaseType long_ease;   // of the swings
  steps::Seconds c, d;  // time and wait of the quarter turns
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_13 = {"mover"};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_13(LevelDefinition& head, const Level_13_Scheme& k);
