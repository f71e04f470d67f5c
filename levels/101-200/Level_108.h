#pragma once
// The scheme of Level_108, shared with Level_117: short turns alternate with full turns, each full
// turn in the opposite sense of the short turn before it. Members differ in their object, draw,
// times and the angles of the two kinds of turn.

#include "levels/level_script.h"

struct Level_108_Scheme {
  steps::Names object;
  float low, high;                      // dir when v < 0.5, else
  steps::Angle short_on, short_back;    // the odd steps, easeInExpo
  steps::Angle full_back, full_on;      // the even steps, easeOutSine
  steps::Seconds a, b, c, d;            // short time and wait, full time and wait
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_108(LevelDefinition& head, const Level_108_Scheme& k);
