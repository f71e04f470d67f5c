#pragma once
// The scheme of Level_139: one object makes long turns of 300 x dir and -240 x dir, each followed
// by a kick of 120 against it; each cycle leaves it 180 x dir further on. Level_18 runs it with times
// of its own; Level_301 behaves exactly as Level_139 and passes its constants.

#include "levels/level_script.h"

struct Level_139_Scheme {
  steps::Seconds long_time, long_wait;  // the turns of 300 x dir
  steps::Seconds back_time, back_wait;  // the turns of -240 x dir
  steps::Seconds kick_time, kick_wait;  // the kicks of 120 x dir
};

/// Level_139's own times (all literals in its table).
inline constexpr Level_139_Scheme Level_139_constants{.long_time = 1.75,
                                                      .long_wait = 1.85,
                                                      .back_time = 1.4,
                                                      .back_wait = 1.5,
                                                      .kick_time = 0.5,
                                                      .kick_wait = 1.15};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_139 = {"mover"};

void scheme_of_Level_139(LevelDefinition& head, const Level_139_Scheme& k);
