#pragma once
// The scheme of Level_56, shared with Level_99: five objects rock in alternation, the odd-numbered
// against the even-numbered, by dir = -51 or 51; the timing fields a and b set the beat.

#include "levels/level_script.h"

struct Level_56_Scheme {
  steps::Seconds a;  // the time of every swing (a / 1.25 in the opening)
  steps::Seconds b;  // the wait of every swing (b / 1.25 in the opening)
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_56 = {"mover1", "mover2", "mover3", "mover4", "mover5"};

/// Writes the head and tables of the scheme into `head` (objects mover1 .. mover5).
void scheme_of_Level_56(LevelDefinition& head, const Level_56_Scheme& k);
