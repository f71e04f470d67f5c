#pragma once
// The scheme of Level_259: a hub routine and a satellite routine in lock-step with the same signs;
// at every step the hub and the three satellites turn 120 x dir, the satellites as a wave 0.2 s
// apart that starts with the hub; each cycle nets 240 x dir. Its members differ in the durations
// and eases.

#include "levels/level_script.h"

struct Level_259_Scheme {
  steps::Seconds a;  // time of the hub's turns
  EaseType hub_ease;
  steps::Seconds b;  // time of the satellites' turns
  EaseType satellite_ease;
  steps::Seconds c;  // wait of every step of both routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_259 = {"moverMain", "mover1", "mover2", "mover3"};

/// Declares the draw (-1 | 1), `mainSpeedBoostRoutine` and `SpeedBoostRoutine`.
void scheme_of_Level_259(LevelDefinition& head, const Level_259_Scheme& k);
