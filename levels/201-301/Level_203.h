#pragma once
// The scheme of Level_203: four objects hop between a tilted square about (0, 1.65) and its mirror
// images, first left-right, then top-bottom, while the hubs `mover` and `moverPlum` rock by 120 at
// every hop; after each block of four hops the hubs turn a further -120 while `mover5` makes half
// a turn. Its members differ in the timing fields, the hubs' sense in the top-bottom block, the
// wait of the half-turn steps and whether the cycle closes with a second pass, a wide swing and a
// pause.

#include "levels/level_script.h"

struct Level_203_Scheme {
  steps::Seconds a;  // the time of a hop
  steps::Seconds b;  // the wait of a hop
  float top_bottom_hub_turn;  // the hubs' turn in steps 6 and 8 (its negative in 7 and 9)
  steps::Seconds half_turn_wait;  // steps 5 and 10
  bool closing;  // steps 1-10 twice, the swing and the pause (23 steps); else steps 1-10 alone
};

/// The reference fields of every member, in declaration order.
inline const steps::Names references_of_Level_203 = {"mover", "moverPlum", "mover1", "mover2", "mover3",
    "mover4", "mover5"};

/// Writes the routine `moveRutine` into `head`; no draw.
void scheme_of_Level_203(LevelDefinition& head, const Level_203_Scheme& k);
