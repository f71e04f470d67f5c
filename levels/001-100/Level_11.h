#pragma once
// The scheme of Level_11, shared with Level_68 and Level_95: a spinner turns `mover` by
// (dir / -180) x spinner_turn in 8 s and back, with a pause after each; the arms routine, 2 s behind
// after its opening half turn, turns mover1 and mover3 against mover2 and mover4 by dir (-180 or
// 180) and on by themselves before its own pause.

#include "levels/level_script.h"

struct Level_11_Scheme {
  float spinner_turn;        // 450 or 630
  steps::Seconds arms_time;  // O1 and every arms step
  steps::Seconds pause;      // of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_11 = {"mover", "mover1", "mover2", "mover3", "mover4"};

/// Writes the head and tables of the scheme into `head` (objects mover, mover1 .. mover4).
void scheme_of_Level_11(LevelDefinition& head, const Level_11_Scheme& k);
