#pragma once
// The scheme of Level_73, which Level_101 follows: in every step mover1 turns by dir or -dir and
// mover2 by the opposite angle, the sign changing in runs of one to three steps. Members differ in
// the draw, the times and the ease.

#include "levels/level_script.h"

struct Level_73_Scheme {
  float low, high;  // dir when v < 0.5, else
  steps::Seconds a, b;  // every turn's time, every step's wait
  EaseType ease;
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_73 = {"mover1", "mover2"};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void scheme_of_Level_73(LevelDefinition& head, const Level_73_Scheme& k);
