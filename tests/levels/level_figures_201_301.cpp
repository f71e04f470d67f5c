#include "level_figures.h"

std::vector<LevelFigures> level_figures_201_301() {
  return {
      {215, {{"mover_1Routine", 11.3}}, {}},
      {222, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {231, {{"moverBombsRoutine", 2.3}}, {}},
      {234, {{"mover1Routine", 15.6}}, {}},
      {243, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.6}}, {}},
      {266, {{"moverBombsRoutine", 2}}, {}},
      {270, {{"mover1Routine", 2.525}}, {}},
      {272, {{"mover1Routine", 13.8}}, {}},
      {282, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
  };
}
