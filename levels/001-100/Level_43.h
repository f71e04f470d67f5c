#pragma once
// The scheme of Level_43, shared with Level_92: a spinner turns mover0 a long way at constant speed in
// 8 s and back, with a pause after each; two pairs of arms step four times one way, pause, and four
// back, mover2 and mover4 always against mover1 and mover3. dir = -1 or 1.

#include "levels/level_script.h"

struct Level_43_Scheme {
  const char* spinner_routine;
  const char* arms_routine;
  float spinner_turn;  // C1: dir * -spinner_turn, C3: dir * spinner_turn
  float arms_turn;     // mover1, mover3: dir * -arms_turn four times, then dir * arms_turn four times
  steps::Seconds arms_time;
  steps::Seconds pause;  // of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_43 = {"mover0", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and tables of the scheme into `head` (objects mover0 .. mover4).
void scheme_of_Level_43(LevelDefinition& head, const Level_43_Scheme& k);
