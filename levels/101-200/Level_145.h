#pragma once
// The turning cycle of Level_145: two objects, or two groups, swing against each other through 28
// steps, a swing of 155 x dir and a counter-swing of 90 x dir, every turn as long as its step; the
// cycle nets 0. Level_178 and its family run it beside a bomb slider, on other objects.

#include "levels/level_script.h"

struct Level_145_Scheme {
  steps::Names first;   // turned as mover1 of Level_145
  steps::Names second;  // turned as mover2, against the first
  steps::Seconds a;     // time and wait of the swings of 155
  steps::Seconds b;     // time and wait of the counter-swings of 90
};

/// Declares the routine `rotateRutine` of 28 steps.
void rotateRutine_of_Level_145(LevelDefinition& head, const Level_145_Scheme& k);
