#include "level_figures.h"

std::vector<LevelFigures> level_figures_201_301() {
  return {
      {202, {{"moverRutine", 22.2}, {"rotateRutine", 22.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {205, {{"mover0Rutine", 20}, {"moversRutine", 20}}, {}},
      {206, {{"moversRoutine", 37.2}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {209, {{"mover0Rutine", 20}, {"moversRoutine", 20}}, {}},
      {210, {{"mover1Routine", 23.2}, {"mover2Routine", 23.2}, {"mover3Routine", 23.2}, {"mover4Routine", 23.2}, {"mover5Routine", 23.2}, {"mover6Routine", 23.2}, {"mover7Routine", 23.2}, {"mover8Routine", 23.2}, {"mover9Routine", 23.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {214, {{"moverRoutine", 35.95}}, {}},
      {216, {{"rotateRutine", 10.35}}, {}},
      {217, {{"rotateRutine", 28}}, {}},
      {218, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {219, {{"rotateRutine", 29.1}}, {{"mover", -750, 750}, {"moverBomb", 750, -750}}},  // 750 x dir, -750 x dir
      {223, {{"mover0Rutine", 16}, {"moversRoutine", 16}},
       {{"mover1", 360, -360}, {"mover4", 360, -360}, {"mover2", -360, 360}, {"mover3", -360, 360}}},  // -360 x dir, 360 x dir: a whole turn each
      {227, {{"moveRutine", 2.5}, {"rotateRutine", 5}, {"bombRutine", 5}}, {}},
      {229, {{"mover1Routine", 21.6}}, {}},
      {233, {{"moverRoutine", 68.4}}, {}},
      {235, {{"moverCrownRoutine", 2.8}, {"moverBombRoutine", 4.8}}, {}},
      {244, {{"rotateRutine", 42}}, {{"moverGr", -360, 360}, {"moverBl", 360, -360}, {"moverIn", -120, 120}}},  // moverIn 120 x dir
      {245, {{"rotateMoverRutine", 16.8}, {"rotateMovers1234Rutine", 8.4}}, {}},
      {247, {{"rotateRutine", 24.075}}, {{"mover1", 225, -225}, {"mover2", -210, 210}}},  // 225 x dir, -210 x dir
      {248, {{"moveBombRutine", 1.65}}, {}},
      {252, {{"mover0Rutine", 16}, {"moversRutine", 16}, {"rotateBombRutine", 3.4}}, {}},
      {253, {{"moversRoutine", 32}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {254, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {255, {{"rotateRutine", 11.76}}, {}},
      {256, {{"rotate1Rutine", 13.911}}, {{"mover1", -630, 630}, {"mover2", 630, -630}}},  // 1.4 x dir
      {257, {{"moverRutine", 18}, {"rotateRutine", 18}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {262, {{"rotateRutine", 18.88}, {"moverBombRoutine", 5}}, {}},
      {263, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2}, {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {265, {{"mover0Rutine", 19}, {"moversRoutine", 19}}, {}},
      {267, {{"mover0Rutine", 15.2}, {"moversRoutine", 15.2}},
       {{"mover1", 360, -360}, {"mover4", 360, -360}, {"mover2", -360, 360}, {"mover3", -360, 360}}},  // -360 x dir, 360 x dir: a whole turn each
      {269, {{"mover0Rutine", 11.2}, {"moversRutine", 11.2}, {"moverBombRoutine", 2.8}}, {}},
      {277, {{"moversRoutine", 30}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {281, {{"moveBombRutine", 1.87}}, {}},
      {289, {{"moverRoutine", 32.05}}, {}},
      {290, {{"moverRutine", 18}, {"rotateRutine", 18}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {291, {{"mover1Routine", 20.84}}, {}},
      {294, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2}, {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {297, {{"moveRutine", 2.7}, {"rotateRutine", 5.4}, {"bombRutine", 5.4}}, {}},
      {300, {{"moverBombRoutine", 3.8}, {"rotateRutine", 26.6}}, {}},
      {301, {{"rotateRutine", 16.95}}, {{"mover", 180, -180}}},  // 180 x dir
  };
}
