#include "level_figures.h"

std::vector<LevelFigures> level_figures_101_200() {
  return {
      {131, {{"moversRoutine", 1.65}, {"moverBombRoutine", 3}}, {}},
      {143, {{"moverRutine", 25.2}, {"rotateRutine", 25.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {149, {{"mover1Routine", 16.9}, {"mover2Routine", 16.9}}, {}},
      {170, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.5}}, {}},
      {173, {{"mover1Routine", 20.8}, {"mover2Routine", 20.8}, {"mover3Routine", 20.8}, {"mover4Routine", 20.8},
             {"mover5Routine", 20.8}, {"mover6Routine", 20.8}, {"mover7Routine", 20.8}, {"mover8Routine", 20.8},
             {"mover9Routine", 20.8}},
       {{"mover1", -1080, -1080}}},  // three whole turns
  };
}
