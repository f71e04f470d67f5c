#pragma once
// The scheme of Level_166: a spinner turns at constant speed one way and back while four arms turn
// a quarter of their angle four times out and four times back, `mover1` and `mover3` against
// `mover2` and `mover4`; both cycles have the same length and reverse together. Its members
// differ in the draw, the angles, times, eases and waits.

#include "levels/level_script.h"

struct Level_166_Scheme {
  float dir_low, dir_high;
  steps::Angle spin1, spin2;  // mover0Rutine C1 and C2
  steps::Seconds spin_time, spin_wait;
  // C1-C4: mover1 and mover3 by arm1, mover2 and mover4 by arm2; C5-C8 the other way about.
  steps::Angle arm1, arm2;
  steps::Seconds arm_time;
  EaseType arm_ease;
  steps::Seconds arm_wait;
};

/// Level_166's own constants; Level_218 behaves exactly as Level_166.
inline constexpr Level_166_Scheme Level_166_constants{.dir_low = -90,
                                                      .dir_high = 90,
                                                      .spin1 = steps::dir * -7,
                                                      .spin2 = steps::dir * 7,
                                                      .spin_time = 7.5,
                                                      .spin_wait = 8,
                                                      .arm1 = -steps::dir,
                                                      .arm2 = steps::dir,
                                                      .arm_time = 1,
                                                      .arm_ease = EaseType::easeInExpo,
                                                      .arm_wait = 2};

/// Declares `mover0Rutine` and `moversRutine`.
void scheme_of_Level_166(LevelDefinition& head, const Level_166_Scheme& k);
