#pragma once
// Level_263's timing fields for the scheme of Level_173; Level_294 behaves exactly as Level_263.

#include "levels/101-200/Level_173.h"

inline constexpr Level_173_Scheme Level_263_constants{.a = 0.8, .b = 1.2};
