#pragma once
// Level_144's nine-pair swing as its members Level_32, Level_108 and Level_117 give it: short turns
// alternate with full turns, each full turn against the short turn before it. They name the angles of
// both kinds of turn in both senses; the second of each must mirror the first.

#include "levels/level_script.h"

struct Level_32_Scheme {
  steps::Names objects;               // always turned together
  float low, high;                     // dir when v < 0.5, else
  steps::Angle short_on, short_back;   // the odd steps, easeInExpo
  steps::Angle full_back, full_on;     // the even steps, easeOutSine
  steps::Seconds a, b, c, d;           // short time and wait, full time and wait
};

/// Level_144's scheme with short_on and full_back as its first pair, written into `head`; a
/// short_back or full_on that is not the mirror image of its partner is a fault of the table.
void scheme_of_Level_32(LevelDefinition& head, const Level_32_Scheme& k);
