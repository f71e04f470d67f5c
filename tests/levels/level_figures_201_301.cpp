#include "level_figures.h"

std::vector<LevelFigures> level_figures_201_301() {
  return {
      {201, {{"moverAllRoutine", 10.7}}, {}},
      {203, {{"moveRutine", 23.2}}, {{"mover", -480, -480}, {"moverPlum", -480, -480}, {"mover5", 720, 720}}},
      {211, {{"moversRoutine", 3.8}}, {}},
      {212, {{"mainSpeedBoostRoutine", 16.65}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {215, {{"mover_1Routine", 11.3}}, {}},
      {222, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {226, {{"rotateRutine", 4.7}}, {}},
      {231, {{"moverBombsRoutine", 2.3}}, {}},
      {234, {{"mover1Routine", 15.6}}, {}},
      {236, {{"moverBombRoutine", 5.1}}, {}},
      {240, {{"rotatorRoutine", 23.1}, {"moverRoutine", 23.1}, {"rotator_False_Routine", 23.1}, {"mover_False_Routine", 23.1}}, {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},  // six whole turns in the sense of the pair
      {243, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.6}}, {}},
      {249, {{"moveRutine", 22.4}}, {{"mover", -480, -480}, {"moverPlum", -480, -480}, {"mover5", 720, 720}}},
      {250, {{"rotateRutine", 25.2}}, {{"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}, {"mover4", -240, 240}}},  // 2 x dir
      {260, {{"moverAllRoutine", 10.7}}, {}},
      {266, {{"moverBombsRoutine", 2}}, {}},
      {270, {{"mover1Routine", 2.525}}, {}},
      {272, {{"mover1Routine", 13.8}}, {}},
      {273, {{"rotate1Rutine", 24.85}}, {{"moverMain", 120, -120}, {"mover1", 360, -360}, {"mover2", 360, -360}, {"mover3", 360, -360}}},  // hub -120 x dir, satellites -360 x dir
      {275, {{"rotate1Rutine", 38.25}}, {{"moverMain", 360, -360}, {"mover1", 360, -360}, {"mover2", -360, 360}, {"mover3", 360, -360}, {"mover4", -360, 360}, {"moverBomb", 360, -360}, {"moverMainPl", 360, -360}}},  // -360 x dir; mover2, mover4 360 x dir
      {276, {{"mainSpeedBoostRoutine", 16.2}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {280, {{"moversRoutine", 3.8}}, {}},
      {282, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {284, {{"moveRutine", 15.9}}, {{"mover", -240, -240}, {"moverPlum", -240, -240}, {"mover5", 360, 360}}},
      {286, {{"rotatorRoutine", 30.1}, {"moverRoutine", 30.1}, {"rotator_False_Routine", 30.1}, {"mover_False_Routine", 30.1}}, {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},
      {288, {{"moverRoutine", 22.4}}, {{"mover0", 240, -240}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},  // satellites dir, hub -2 x dir
      {293, {{"moverAllRoutine", 11.2}}, {}},
      {296, {{"rotateRutine", 4.7}}, {}},
      {299, {{"rotate12Rutine", 17.2}}, {}},
      {398, {{"moversRoutine", 13.08}}, {}},
  };
}
