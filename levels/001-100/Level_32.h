#pragma once
// The scheme of Level_32, shared with Level_108 and Level_117: short turns alternate with full
// turns, each full turn in the opposite sense of the short turn before it. Members differ in their
// objects, draw, times and the angles of the two kinds of turn.

#include "levels/level_script.h"

struct Level_32_Scheme {
  steps::Names objects;               // always turned together
  float low, high;                     // dir when v < 0.5, else
  steps::Angle short_on, short_back;   // the odd steps, easeInExpo
  steps::Angle full_back, full_on;     // the even steps, easeOutSine
  steps::Seconds a, b, c, d;           // short time and wait, full time and wait
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_32(LevelDefinition& head, const Level_32_Scheme& k);
