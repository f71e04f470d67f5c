#include "level_figures.h"

std::vector<LevelFigures> level_figures_101_200() {
  return {
      {131, {{"moversRoutine", 1.65}, {"moverBombRoutine", 3}}, {}},
      {133, {{"rotateRutine", 17.5}}, {{"mover", 432, -432}}},  // -432 x dir
      {138, {{"rotateRutine", 18.4}}, {}},
      {139, {{"rotateRutine", 16.95}}, {{"mover", 180, -180}}},  // 180 x dir
      {140, {{"moversRoutine", 15.05}}, {{"mover1", 180, -180}, {"mover2", -180, 180}}},  // -180 x dir, 180 x dir
      {141, {{"rotateRutine", 44.6}}, {{"moverGr", -360, 360}, {"moverBl", 360, -360}, {"moverIn", -120, 120}}},
      {143, {{"moverRutine", 25.2}, {"rotateRutine", 25.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {145, {{"rotateRutine", 27.02}}, {}},
      {149, {{"mover1Routine", 16.9}, {"mover2Routine", 16.9}}, {}},
      {154, {{"rotateRutine", 10.05}}, {}},
      {155, {{"rotate0Rutine", 20.8}, {"rotate1Rutine", 10.4}}, {}},
      {156, {{"rotateRutine", 14}, {"rotateBombRutine", 2.25}}, {}},
      {157, {{"moverAllRoutine", 9.1}}, {}},
      {159, {{"moveRutine", 3.6}, {"rotateRutine", 7.2}}, {}},
      {164, {{"rotateRutine", 16.8}}, {}},
      {166, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {168, {{"rotateRutine", 12.48}}, {}},
      {170, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.5}}, {}},
      {173, {{"mover1Routine", 20.8}, {"mover2Routine", 20.8}, {"mover3Routine", 20.8}, {"mover4Routine", 20.8},
             {"mover5Routine", 20.8}, {"mover6Routine", 20.8}, {"mover7Routine", 20.8}, {"mover8Routine", 20.8},
             {"mover9Routine", 20.8}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {174, {{"moverRoutine", 35.95}}, {}},
      {175, {{"rotateRutine", 18.13}}, {}},
      {176, {{"mover0Rutine", 20}, {"moversRoutine", 20}}, {}},
      {178, {{"moverBombRoutine", 3.8}, {"rotateRutine", 26.6}}, {}},
      {180, {{"moverRoutine", 73.2}}, {}},
      {181, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {183, {{"rotateRutine", 16.1}}, {{"mover", 432, -432}}},  // -432 x dir
  };
}
