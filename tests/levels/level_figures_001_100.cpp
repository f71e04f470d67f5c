#include "level_figures.h"

std::vector<LevelFigures> level_figures_001_100() {
  return {
      {2, {{"moversRoutine", 2.7}}, {}},
      {4, {{"SpeedBoostRoutine", 23.7}}, {{"mover", -90, 90}, {"moverPl", -90, 90}}},
      {17, {{"moverUpDown1Routine", 32.7}}, {}},
      {89, {{"moverUpDown1Routine", 13.6}}, {}},
  };
}
