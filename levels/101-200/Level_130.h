#pragma once
// The scheme of Level_74 (corner walkers), which Level_130 follows with other times: a centre turns
// by half turns while four walkers step round the outer square and four round the inner square the
// other way, nine routines in lock-step, with one step (C9) in which the centre turns against the
// walk.

#include "levels/level_script.h"

struct Level_74_Scheme {
  steps::Seconds a;  // every tween's time
  steps::Seconds b;  // every step's wait
};

/// Writes the tables of the scheme (nine routines, no draw) into `head`.
void scheme_of_Level_74(LevelDefinition& head, const Level_74_Scheme& k);
