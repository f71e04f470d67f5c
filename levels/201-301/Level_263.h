#pragma once
// Level_263's timing fields for the scheme of Level_74; Level_294 behaves exactly as Level_263.

#include "levels/001-100/Level_74.h"

inline constexpr Level_74_Scheme Level_263_constants{.a = 0.8, .b = 1.2};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_263 = {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
    "mover7", "mover8", "mover9"};
