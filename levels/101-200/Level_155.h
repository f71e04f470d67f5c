#pragma once
// The scheme of Level_155: a spinner turns a long way at constant speed in 4 x b and back, with a
// pause after each turn, while four arms flip half a turn and back two at a time on a beat of b;
// the arms' cycle closes with the same pause, so the two routines pause together. Its members
// differ in the routine names, the timing fields, the spinner's turn and the pause.

#include "levels/level_script.h"

struct Level_155_Scheme {
  const char* spinner_routine;  // rotate0Rutine in Level_155
  const char* arms_routine;     // rotate1Rutine in Level_155
  steps::Seconds a;             // time of every arm flip
  steps::Seconds b;             // wait of every arm step; the spinner turns in 4 x b
  float spin;                   // the spinner turns -spin x dir, then spin x dir
  steps::Seconds pause;         // spinner steps 2 and 4, arms step 5
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_155 = {"mover", "mover1", "mover2", "mover3", "mover4"};

void scheme_of_Level_155(LevelDefinition& head, const Level_155_Scheme& k);
