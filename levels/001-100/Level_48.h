#pragma once
// The scheme of Level_48: two objects shuttle in opposition between x = 0 and x = far; between runs
// of shuttles (five, three, seven and five moves) both shift, alternately apart and back to y = 0.
// Its members differ in the times, eases and waits of three kinds of step, and in whether each
// object has a routine of its own and in the far end of the track.

#include "levels/level_script.h"

struct Level_48_Scheme {
  bool one_routine;  // both moves in one routine `moverRoutine`, mover1's first
  steps::Seconds shift_time;
  EaseType shift_ease;
  steps::Seconds shift_wait;  // C6, C10, C18, C24
  steps::Seconds run_time;
  EaseType run_ease;
  steps::Seconds before_shift_wait;  // C5, C9, C17, C23
  steps::Seconds run_wait;           // every other step
  float far = 3.6f;                  // the x of the far end of the track
};

void scheme_of_Level_48(LevelDefinition& head, const Level_48_Scheme& k);
