/*
 * Supplies the expected cycle lengths and net turns of levels 1 to 100 as plain literals, one row
 * per level in ascending order. Nothing is computed from the level scripts, so a script edit that
 * alters a sum of waits or a net turn needs its row edited by hand. Rows of related levels move
 * together: Level_55 must flatten to the same steps as Level_12, so both hold 16.1 s and the same
 * turns. Level_76 is Level_65 with 2.05 s shortened to 1.9 s, which leaves the turns equal and
 * takes the cycle from 24.6 s to 22.8 s.
 */
#include "level_figures.h"

std::vector<LevelFigures> level_figures_001_100() {
  // clang-format off
  return {
      {1, {{"moversRoutine", 5.8}}, {}},
      {2, {{"moversRoutine", 2.7}}, {}},
      {3, {{"mover0Rutine", 22}, {"moversRutine", 22}}, {}},
      {4, {{"SpeedBoostRoutine", 23.7}}, {{"mover", -90, 90}, {"moverPl", -90, 90}}},  // 90 x dir
      {5, {{"mover1Routine", 2.85}}, {}},
      {6, {{"moveRutine", 24.8}}, {{"mover", -480, -480}, {"mover5", 720, 720}}},
      {7, {{"rotateRutine", 32}}, {}},
      {8, {{"moverBombRoutine", 3.1}, {"moverBombPlatformRoutine", 3.1}}, {}},
      {9, {{"moveBombRutine", 6}}, {}},
      {10, {{"moversRoutine", 37.92}}, {}},
      {11, {{"rotate0Rutine", 17.5}, {"rotate1Rutine", 8.75}}, {{"mover1", 360, -360}, {"mover3", 360, -360}}},  // -2 x dir
      {12, {{"moverRoutine", 16.1}},
       {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90},
        {"mover0", 90, -90}}},  // one - run
      {13, {{"rotateRutine", 30.3}}, {}},
      {14, {{"MainSpeedBoostRoutine", 25}, {"SpeedBoostRoutine", 25}}, {}},
      {15, {{"moverBombRoutine", 6.5}}, {}},
      {16, {{"rotateRutine", 30.8}}, {}},
      {17, {{"moverUpDown1Routine", 32.7}}, {}},
      {18, {{"rotateRutine", 19.2}}, {{"mover", 180, -180}}},  // 180 x dir
      {19, {{"moverRutine", 24.6}, {"rotateRutine", 24.6}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},
      {20, {{"rotateRutine", 25.2}}, {}},
      {21, {{"rotateRutine", 37.6}}, {}},
      {22, {{"moverBombsRoutine", 3.8}}, {}},
      {23, {{"mover1Routine", 24.1}}, {}},
      {24, {{"mover_1Routine", 9.8}}, {}},
      {25, {{"rotateRutine", 23.55}}, {}},
      {26, {{"rotateRutine", 61.2}}, {{"mover", 360, -360}}},  // -2 x dir
      {27, {{"moveRutine", 4}, {"rotateRutine", 8}}, {}},
      {28, {{"rotateRutine", 14.2}}, {}},
      {29, {{"rotateRutine", 4.7}}, {}},
      {30, {{"moverRoutine", 50.4}}, {{"moverMain", 360, -360}}},  // 360 x dir
      {31, {{"rotate0Rutine", 54.2}}, {{"mover", -1680, 1680}}},  // 1680 x dir
      {32, {{"rotateRutine", 25.2}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
      {33, {{"moverRoutine", 16.1}},
       {{"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}, {"mover0", 120, -120}}},  // one - run
      {34, {{"rotateRutine", 47.8}}, {{"moverGr", -840, -840}, {"moverBl", 840, 840}, {"moverIn", -2760, -2760}}},
      {35, {{"rotate1Rutine", 17.55}}, {}},
      {36, {{"rotate12Rutine", 16}}, {}},
      {37, {{"mover1Routine", 22.4}, {"mover2Routine", 22.4}}, {}},
      {38, {{"rotateRutine", 19}}, {{"mover", 126, -126}}},  // -1.05 x dir
      {39, {{"rotate1Rutine", 22.5}}, {}},
      {40, {{"moverAllRoutine", 10.1}}, {}},
      {41, {{"rotate1Rutine", 33.6}}, {}},
      {42, {{"moverRoutine", 2.9}}, {}},
      {43, {{"rotate0Rutine", 16.75}, {"rotate1234Rutine", 16.75}}, {}},
      {44, {{"rotateRutine", 13.5}}, {}},
      {45, {{"moversRoutine", 17.905}, {"moversForPlumRoutine", 17.905}},
       {{"moverMain", 135, -135}, {"moverMainPl", 135, -135}, {"mover1", 540, -540},
        {"mover2", 540, -540}, {"mover3", 540, -540}, {"mover4", 540, -540}, {"mover5", 540, -540},
        {"mover6", 540, -540}, {"mover7", 540, -540}, {"mover8", 540, -540}, {"mover1Pl", 540, -540},
        {"mover2Pl", 540, -540}, {"mover3Pl", 540, -540}, {"mover4Pl", 540, -540},
        {"mover5Pl", 540, -540}, {"mover6Pl", 540, -540}, {"mover7Pl", 540, -540},
        {"mover8Pl", 540, -540}}},  // one + run
      {46, {{"rotateRutine", 11.65}}, {{"moverOr", -140, 140}, {"moverPl", 160, -160}}},  // 140 and -160 x dir
      {47, {{"moverRoutine", 15.4}},
       {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90},
        {"mover0", 90, -90}}},  // one - run
      {48, {{"mover1Routine", 19.34}, {"mover2Routine", 19.34}}, {}},
      {49, {{"rotateRutine", 23.1}}, {}},
      {50, {{"moverRoutine", 20.25}},
       {{"moverMain", -120, 120}, {"mover1", -180, 180}, {"mover2", -180, 180}, {"mover3", -180, 180}}},  // one - run
      {51, {{"rotateRutine", 11.4}}, {{"mover1", 10, -10}}},  // -10 x dir
      {52, {{"rotateRutine", 23.1}}, {}},
      {53, {{"rotateRutine", 22.55}}, {{"mover", 102.5, -102.5}, {"moverPl", 102.5, -102.5}}},  // -0.5 x dir
      {54, {{"rotatorRoutine", 25.2}, {"moverRoutine", 25.2}, {"rotator_False_Routine", 25.2}, {"mover_False_Routine", 25.2}},
       {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},
      {55, {{"moverRoutine", 16.1}},
       {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90},
        {"mover0", 90, -90}}},  // as Level_12
      {56, {{"moveBombRutine", 1.95}}, {}},
      {57, {{"moveRutine", 22.4}}, {{"mover", -480, -480}, {"mover5", 720, 720}}},
      {58, {{"mover1Routine", 21.8}}, {}},
      {59, {{"SpeedBoostRoutine", 15.6}},
       {{"mover1", 240, -240}, {"mover2", 240, -240}, {"mover3", 240, -240}, {"mover4", 240, -240}}},  // dir x -240
      {60, {{"rotateRutine", 23.85}}, {{"mover1", 180, -180}, {"mover2", -180, 180}}},  // 2/3 x dir
      {61, {{"rotateRutine", 29.25}},
       {{"mover0", -135, 135}, {"mover1", -135, 135}, {"mover3", -135, 135}, {"mover2", 135, -135},
        {"mover4", 135, -135}}},  // one - run
      {62, {{"rotateRutine", 17}}, {{"mover", 128.8, -128.8}, {"moverPl", 128.8, -128.8}}},  // -1.12 x dir
      {63, {{"mover1Routine", 24}, {"mover2Routine", 24}}, {}},
      {64, {{"rotateRutine", 11.52}}, {{"mover", 10, -10}, {"moverPl", 10, -10}}},  // -10 x dir
      {65, {{"rotateRutine", 24.6}},
       {{"mover1", -240, 240}, {"mover1_1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240},
        {"mover4", -240, 240}}},  // 240 x dir
      {66, {{"moveRutine", 3}, {"rotateRutine", 6}}, {}},
      {67, {{"rotateRutine", 29.1}}, {{"mover", -750, 750}, {"moverBomb", 750, -750}}},  // 750 x dir
      {68, {{"rotate0Rutine", 16.9}, {"rotate1Rutine", 8.45}}, {{"mover1", 360, -360}, {"mover3", 360, -360}}},  // -2 x dir
      {69, {{"rotateRutine", 7.6}}, {{"mover1", -81.25, 81.25}, {"mover2", -81.25, 81.25}, {"mover3", -81.25, 81.25}}},  // 0.65 x dir
      {70, {{"rotate1Rutine", 2.2}}, {}},
      {71, {{"rotate1Rutine", 43.2}},
       {{"moverMain", 360, -360}, {"mover1", 360, -360}, {"mover3", 360, -360}, {"mover2", -360, 360},
        {"mover4", -360, 360}}},  // four + runs
      {72, {{"rotateRutine", 24}}, {{"mover1", -102.857146, 102.857146}, {"mover2_1", 245.07692, -245.07692}, {"mover2_2", 108, -108}}},
      {73, {{"rotateRutine", 22.75}}, {}},
      {74, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2},
       {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},
      {75, {{"moverRoutine", 16.625}},
       {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90},
        {"mover0", 90, -90}}},  // one - run
      {76, {{"rotateRutine", 22.8}},
       {{"mover1", -240, 240}, {"mover1_1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240},
        {"mover4", -240, 240}}},  // 2 x dir
      {77, {{"rotateRutine", 7.36}}, {{"mover1", -62.5, 62.5}, {"mover2", -62.5, 62.5}}},  // 0.5 x dir
      {78, {{"moverRoutine", 20.4}}, {}},
      {79, {{"moverAllRoutine", 9.6}}, {}},
      {80, {{"rotate1Rutine", 13.911}}, {{"mover1", -630, 630}, {"mover2", 630, -630}}},  // 1.4 x dir
      {81, {{"moverRutine", 22.2}, {"rotateRutine", 22.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},
      {82, {{"rotate1Rutine", 16.55}}, {}},
      {83, {{"SpeedBoostRoutine", 20.5}}, {}},
      {84, {{"mover1Routine", 20}, {"mover2Routine", 20}, {"mover3Routine", 20}, {"mover4Routine", 20}, {"mover5Routine", 20}},
       {{"mover1", -360, -360}, {"moverBomb", -360, -360}}},
      {85, {{"rotateRutine", 24}}, {}},
      {86, {{"rotateRutine", 29.25}}, {{"mover", -120, 120}}},  // -120 x dir
      {87, {{"moveRutine", 2.7}, {"rotateRutine", 5.4}}, {}},
      {88, {{"moversRoutine", 20.475}},
       {{"moverMain", -90, 90}, {"mover1", -180, 180}, {"mover2", -180, 180}, {"mover3", -180, 180},
        {"mover4", -180, 180}, {"mover5", -180, 180}, {"mover6", -180, 180}, {"mover7", -180, 180},
        {"mover8", -180, 180}}},  // one + run
      {89, {{"moverUpDown1Routine", 13.6}}, {}},
      {90, {{"rotateRutine", 25.6}}, {}},
      {91, {{"rotateRutine", 11.4}}, {{"mover1", 10, -10}, {"mover2", 10, -10}}},  // -10 x dir
      {92, {{"mover0Rutine", 17}, {"moversRutine", 17}}, {}},
      {93, {{"rotateMainRutine", 15}, {"rotate1234Rutine", 3}}, {}},
      {94, {{"MainSpeedBoostRoutine", 19}, {"SpeedBoostRoutine", 19}}, {}},
      {95, {{"rotate0Rutine", 16.9}, {"rotate1Rutine", 8.45}}, {{"mover1", 360, -360}, {"mover3", 360, -360}}},  // -2 x dir
      {96, {{"rotate1Rutine", 30.45}},
       {{"moverMain", 240, -240}, {"mover1", 360, -360}, {"mover2", 360, -360}, {"mover3", 360, -360}}},  // one + run
      {97, {{"rotate1Rutine", 31.2}}, {}},
      {98, {{"rotate1Rutine", 13.65}}, {{"mover1", -630, 630}, {"mover2", 630, -630}}},  // as Level_80
      {99, {{"moveBombRutine", 1.41}}, {}},
      {100, {{"rotateRutine", 24.5}}, {}},
  };
  // clang-format on
}
