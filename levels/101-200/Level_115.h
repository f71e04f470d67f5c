#pragma once
// The scheme of Level_80 (counter-rotors, a pair), which Level_115 follows as Level_98 does: turns of
// a turn and a quarter (dir) and of a full turn (dir / 1.25), mover2 always by the opposite angle.
// Members differ in the times and the ease.

#include "levels/level_script.h"

struct Level_80_Scheme {
  steps::Seconds long_time, long_wait;    // the steps that turn by dir (C1, C3, C4)
  steps::Seconds short_time, short_wait;  // the steps that turn by dir / 1.25 (C2, C5, C6)
  EaseType ease;
};

/// The constants of Level_80 (timing fields a, b, c, d).
inline constexpr Level_80_Scheme Level_80_constants = {.long_time = 2.465,
                                                       .long_wait = 2.565,
                                                       .short_time = 1.972,
                                                       .short_wait = 2.072,
                                                       .ease = EaseType::easeInOutCubic};

/// Writes the head and tables of the scheme (routine `rotate1Rutine`, dir = -450 or 450) into `head`.
void scheme_of_Level_80(LevelDefinition& head, const Level_80_Scheme& k);
