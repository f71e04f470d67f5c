#pragma once
// Two bomb arms, left then right, that swing a quarter turn out in mirror image and home again on
// a beat of their own. The sliders' shuttles and bomb arms and the spinner-and-arms Level_252 hang
// the same pair beside their other objects; only the waits differ.

#include "levels/level_script.h"

namespace bomb_arms {

inline const steps::Names left_and_right = {"moverBombLeft", "moverBombRight"};

/// Writes the routine `rotateBombRutine` into `head`: the arms swing out and wait `out_wait`,
/// then swing home and wait `home_wait`.
void swing(LevelDefinition& head, steps::Seconds out_wait, steps::Seconds home_wait);

}  // namespace bomb_arms
