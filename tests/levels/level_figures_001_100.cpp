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
      {19, {{"moverRutine", 24.6}, {"rotateRutine", 24.6}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},
      {22, {{"moverBombsRoutine", 3.8}}, {}},
      {24, {{"mover_1Routine", 9.8}}, {}},
      {26, {{"rotateRutine", 61.2}}, {{"mover", 360, -360}}},  // -2 x dir
      {27, {{"moveRutine", 4}, {"rotateRutine", 8}}, {}},
      {28, {{"rotateRutine", 14.2}}, {}},
      {29, {{"rotateRutine", 4.7}}, {}},
      {30, {{"moverRoutine", 50.4}}, {{"moverMain", 360, -360}}},  // 360 x dir
      {31, {{"rotate0Rutine", 54.2}}, {{"mover", -1680, 1680}}},  // 1680 x dir
      {32, {{"rotateRutine", 25.2}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
      {35, {{"rotate1Rutine", 17.55}}, {}},
      {37, {{"mover1Routine", 22.4}, {"mover2Routine", 22.4}}, {}},
      {38, {{"rotateRutine", 19}}, {{"mover", 126, -126}}},  // -1.05 x dir
      {42, {{"moverRoutine", 2.9}}, {}},
      {48, {{"mover1Routine", 19.34}, {"mover2Routine", 19.34}}, {}},
      {49, {{"rotateRutine", 23.1}}, {}},
      {51, {{"rotateRutine", 11.4}}, {{"mover1", 10, -10}}},  // -10 x dir
      {52, {{"rotateRutine", 23.1}}, {}},
      {53, {{"rotateRutine", 22.55}}, {{"mover", 102.5, -102.5}, {"moverPl", 102.5, -102.5}}},  // -0.5 x dir
      {54, {{"rotatorRoutine", 25.2}, {"moverRoutine", 25.2}, {"rotator_False_Routine", 25.2}, {"mover_False_Routine", 25.2}},
       {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},
      {62, {{"rotateRutine", 17}}, {{"mover", 128.8, -128.8}, {"moverPl", 128.8, -128.8}}},  // -1.12 x dir
      {63, {{"mover1Routine", 24}, {"mover2Routine", 24}}, {}},
      {64, {{"rotateRutine", 11.52}}, {{"mover", 10, -10}, {"moverPl", 10, -10}}},  // -10 x dir
      {66, {{"moveRutine", 3}, {"rotateRutine", 6}}, {}},
      {69, {{"rotateRutine", 7.6}}, {{"mover1", -81.25, 81.25}, {"mover2", -81.25, 81.25}, {"mover3", -81.25, 81.25}}},  // 0.65 x dir
      {70, {{"rotate1Rutine", 2.2}}, {}},
      {74, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2},
       {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},
      {77, {{"rotateRutine", 7.36}}, {{"mover1", -62.5, 62.5}, {"mover2", -62.5, 62.5}}},  // 0.5 x dir
      {78, {{"moverRoutine", 20.4}}, {}},
      {81, {{"moverRutine", 22.2}, {"rotateRutine", 22.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},
      {82, {{"rotate1Rutine", 16.55}}, {}},
      {84, {{"mover1Routine", 20}, {"mover2Routine", 20}, {"mover3Routine", 20}, {"mover4Routine", 20}, {"mover5Routine", 20}},
       {{"mover1", -360, -360}, {"moverBomb", -360, -360}}},
      {86, {{"rotateRutine", 29.25}}, {{"mover", -120, 120}}},  // -120 x dir
      {87, {{"moveRutine", 2.7}, {"rotateRutine", 5.4}}, {}},
      {89, {{"moverUpDown1Routine", 13.6}}, {}},
      {91, {{"rotateRutine", 11.4}}, {{"mover1", 10, -10}, {"mover2", 10, -10}}},  // -10 x dir
  };
}
