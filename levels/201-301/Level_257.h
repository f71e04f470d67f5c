#pragma once
// Level_257's constants for the scheme of Level_143; Level_290 behaves exactly as Level_257.

#include "levels/101-200/Level_143.h"

inline constexpr Level_143_Scheme Level_257_constants{.a = 0.75, .b = 1.5, .turn_ease = EaseType::easeOutSine};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_257 = {"mover1", "mover2", "mover3", "mover4"};
