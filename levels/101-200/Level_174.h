#pragma once
// The scheme of Level_174: a spinner turns through six spins and a closing quarter turn that sum to
// 0; between two spins its two companions spring apart on the vertical through x = 0 and back
// together at (0, 1.5), changing places after three spins. Its members differ in the spins' times
// and waits and in the wait after the companions close.

#include <array>

#include "levels/level_script.h"

struct Level_174_Scheme {
  // Time and wait of the spins -405, 450, -495, 585 (twice), -630 and -90, all times dir.
  std::array<steps::Seconds, 6> spin_time;
  std::array<steps::Seconds, 6> spin_wait;
  steps::Seconds a;  // time of every companion move
  steps::Seconds b;  // wait after the companions part
  steps::Seconds c;  // wait after they close
};

/// Level_174's own numbers (its spin times and waits are literals); Level_214 behaves exactly as it.
inline constexpr Level_174_Scheme Level_174_constants{.spin_time = {3.4, 3.8, 4.15, 4.875, 5.2, 1.15},
                                                      .spin_wait = {3.5, 3.9, 4.25, 4.975, 5.3, 1.25},
                                                      .a = 0.4,
                                                      .b = 0.45,
                                                      .c = 0.85};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_174 = {"moverMain", "mover1", "mover2"};

void scheme_of_Level_174(LevelDefinition& head, const Level_174_Scheme& k);
