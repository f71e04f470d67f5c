#pragma once
// The scheme of Level_102, shared with Level_193: a row turns the same way in each step, each object
// starting 0.1 s after the one before it. Members differ in the leading objects (those turning at
// once), times, draw and the two angles.

#include "levels/level_script.h"

struct Level_102_Scheme {
  steps::Names leaders;  // delay 0; then mover2, mover3, mover4 at 0.1, 0.2, 0.3
  float low, high;       // dir when v < 0.5, else
  steps::Angle back, on;
  steps::Seconds a, b;   // turn time, wait
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_102(LevelDefinition& head, const Level_102_Scheme& k);
