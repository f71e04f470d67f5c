#pragma once
// Level_161's choreography is the scheme of Level_38 (a rocker by dir with a larger turn of
// dir * k in every fourth step); the members of Level_161's family call scheme_of_Level_38 with
// their own constants, as Level_161 does with k = 2.166.

#include "levels/001-100/Level_38.h"

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_161 = {"mover1"};
