#include "level_figures.h"

std::vector<LevelFigures> level_figures_201_301() {
  return {
      {211, {{"moversRoutine", 3.8}}, {}},
      {212, {{"mainSpeedBoostRoutine", 16.65}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {215, {{"mover_1Routine", 11.3}}, {}},
      {222, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {226, {{"rotateRutine", 4.7}}, {}},
      {231, {{"moverBombsRoutine", 2.3}}, {}},
      {234, {{"mover1Routine", 15.6}}, {}},
      {243, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.6}}, {}},
      {250, {{"rotateRutine", 25.2}}, {{"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}, {"mover4", -240, 240}}},  // 2 x dir
      {266, {{"moverBombsRoutine", 2}}, {}},
      {270, {{"mover1Routine", 2.525}}, {}},
      {272, {{"mover1Routine", 13.8}}, {}},
      {276, {{"mainSpeedBoostRoutine", 16.2}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {280, {{"moversRoutine", 3.8}}, {}},
      {282, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {296, {{"rotateRutine", 4.7}}, {}},
  };
}
