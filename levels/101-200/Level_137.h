#pragma once
// The scheme of Level_137: one object makes three long turns of nearly one and a half turns, each
// followed by a short turn of 120 back, then the same three the other way; the cycle nets 0. Its
// members differ in the timing fields and in the objects turned together.

#include "levels/level_script.h"

struct Level_137_Scheme {
  steps::Seconds a, b;  // time and wait of the long turns
  steps::Seconds c, d;  // time and wait of the short turns
  steps::Names objects = "mover";  // turned together, in this order
};

void scheme_of_Level_137(LevelDefinition& head, const Level_137_Scheme& k);
