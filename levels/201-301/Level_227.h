#pragma once
// The scheme of Level_227: three sliders cross between x = -1.5 and 1.5 on three rows, spinning 300
// at every slide, while two bombs walk the side columns through the places the sliders leave free;
// three routines in lock-step. Its members differ in the two timing fields.

#include "levels/level_script.h"

struct Level_227_Scheme {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of the three routines
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_227 = {"mover1", "mover2", "mover3", "moverBomb_1", "moverBomb_2"};

/// Declares `moveRutine`, `rotateRutine` and `bombRutine`; no start draw.
void scheme_of_Level_227(LevelDefinition& head, const Level_227_Scheme& k);
