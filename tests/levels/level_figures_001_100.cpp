#include "level_figures.h"

std::vector<LevelFigures> level_figures_001_100() {
  return {
      {1, {{"moversRoutine", 5.8}}, {}},
      {2, {{"moversRoutine", 2.7}}, {}},
      {4, {{"SpeedBoostRoutine", 23.7}}, {{"mover", -90, 90}, {"moverPl", -90, 90}}},  // 90 x dir
      {5, {{"mover1Routine", 2.85}}, {}},
      {8, {{"moverBombRoutine", 3.1}, {"moverBombPlatformRoutine", 3.1}}, {}},
      {13, {{"rotateRutine", 30.3}}, {}},
      {16, {{"rotateRutine", 30.8}}, {}},
      {17, {{"moverUpDown1Routine", 32.7}}, {}},
      {18, {{"rotateRutine", 19.2}}, {{"mover", 180, -180}}},  // 180 x dir
      {22, {{"moverBombsRoutine", 3.8}}, {}},
      {24, {{"mover_1Routine", 9.8}}, {}},
      {26, {{"rotateRutine", 61.2}}, {{"mover", 360, -360}}},  // -2 x dir
      {28, {{"rotateRutine", 14.2}}, {}},
      {29, {{"rotateRutine", 4.7}}, {}},
      {31, {{"rotate0Rutine", 54.2}}, {{"mover", -1680, 1680}}},  // 1680 x dir
      {32, {{"rotateRutine", 25.2}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
      {35, {{"rotate1Rutine", 17.55}}, {}},
      {38, {{"rotateRutine", 19}}, {{"mover", 126, -126}}},  // -1.05 x dir
      {42, {{"moverRoutine", 2.9}}, {}},
      {48, {{"mover1Routine", 19.34}, {"mover2Routine", 19.34}}, {}},
      {62, {{"rotateRutine", 17}}, {{"mover", 128.8, -128.8}, {"moverPl", 128.8, -128.8}}},  // -1.12 x dir
      {70, {{"rotate1Rutine", 2.2}}, {}},
      {78, {{"moverRoutine", 20.4}}, {}},
      {82, {{"rotate1Rutine", 16.55}}, {}},
      {89, {{"moverUpDown1Routine", 13.6}}, {}},
  };
}
