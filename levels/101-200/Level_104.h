#pragma once
// The scheme of Level_104, shared with Level_129: long turns of a whole dir, each followed by a short
// turn of dir / 2.4 back, in a fixed order of senses. Members differ in their objects, draw, times
// and waits.

#include "levels/level_script.h"

struct Level_104_Scheme {
  steps::Names objects;  // always turned together
  float low, high;       // dir when v < 0.5, else
  steps::Seconds long_time, long_wait;    // the odd steps: turn -dir or dir, easeInCubic
  steps::Seconds short_time, short_wait;  // the even steps: turn dir / 2.4 or dir / -2.4, easeOutCubic
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_104(LevelDefinition& head, const Level_104_Scheme& k);
