#pragma once
// The scheme of Level_20: the hub `mover`, three satellites and one object beside the hub make a
// full turn in `a` seconds; as that turn ends, the hub and the object beside it turn a third of a
// turn back. Its members differ in that object, the eases and the turn back's time and wait.

#include <string>

#include "levels/level_script.h"

struct Level_20_Scheme {
  std::string with_hub;  // the object that turns with the hub
  steps::Seconds a;      // time and wait of the full turns (C1)
  EaseType full_ease;
  steps::Seconds back_time;  // the turn back (C2)
  EaseType back_ease;
  steps::Seconds back_wait;
};

/// Writes the head and table of the scheme into `head` (dir = -360 or 360, routine rotateRutine).
void scheme_of_Level_20(LevelDefinition& head, const Level_20_Scheme& k);
