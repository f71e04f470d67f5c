#include "level_figures.h"

std::vector<LevelFigures> level_figures_101_200() {
  return {
      {101, {{"rotateRutine", 14}}, {}},
      {102, {{"rotateRutine", 21}}, {{"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240},
                                     {"mover4", -240, 240}}},  // 2 x dir
      {103, {{"moverRoutine", 14}}, {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90},
                                     {"mover3", 90, -90}, {"mover0", 90, -90}}},
      {104, {{"rotateRutine", 17.15}}, {{"mover1", -210, 210}, {"mover2", -210, 210}, {"mover3", -210, 210}}},
      {105, {{"moversRoutine", 14}}, {{"mover0", -180, 180}}},
      {106, {{"rotateRutine", 24.8}}, {{"moverLime", 480, -480}, {"moverPlum", 480, -480}, {"moverBomb", -620, 620}}},
      {107, {{"mover1Routine", 16.8}, {"mover2Routine", 16.8}, {"mover3Routine", 16.8}, {"mover4Routine", 16.8},
             {"mover5Routine", 16.8}, {"mover6Routine", 16.8}, {"mover7Routine", 16.8}, {"mover8Routine", 16.8},
             {"mover9Routine", 16.8}},
       {{"mover1", -720, -720}}},
      {108, {{"rotateRutine", 20.97}}, {{"mover", 200, -200}}},
      {109, {{"rotate1Rutine", 10.45}, {"rotate2Rutine", 10.45}}, {}},
      {110, {{"rotateRutine", 19}}, {{"mover", 279.5, -279.5}}},  // 2 x (dir1 + dir2)
      {111, {{"moveRutine", 21.49}}, {{"mover", -480, -480}, {"mover5", 720, 720}}},
      {112, {{"rotateRutine", 10.624}}, {{"mover2", 10, -10}}},  // dir x -10
      {113, {{"rotateRutine", 18.63}}, {}},
      {114, {{"rotate1Rutine", 41.4}}, {{"mover1", 360, -360}, {"mover3", 360, -360}, {"moverMain", 360, -360},
                                       {"mover2", -360, 360}, {"mover4", -360, 360}}},
      {115, {{"rotate1Rutine", 14.475}}, {{"mover1", -630, 630}, {"mover2", 630, -630}}},  // 1.4 x dir
      {116, {{"moveRutine", 2.3}, {"rotateRutine", 4.6}}, {}},
      {117, {{"rotateRutine", 21.375}}, {{"mover1", -240, 240}}},  // dir x 240
      {118, {{"rotateRutine", 11.5}, {"rotateBombRutine", 2.75}}, {}},
      {119, {{"rotateRutine", 15.75}}, {{"mover1", 881.55, -881.55}, {"mover2", 881.55, -881.55},
                                      {"moverBomb", -881.55, 881.55}}},
      {120, {{"mainSpeedBoostRoutine", 13.2}, {"SpeedBoostRoutine", 13.2}},
       {{"moverMain", -480, 480}, {"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}}},
      {121, {{"rotateRutine", 8}}, {}},
      {122, {{"moverRoutine", 15.05}}, {{"mover1", -90, 90}, {"mover4", -90, 90}, {"mover2", 90, -90},
                                       {"mover3", 90, -90}, {"mover0", 90, -90}}},
      {123, {{"rotateRutine", 25.2}}, {{"moverBkMn", 600, -600}, {"moverPl", 600, -600}}},  // dir x -600
      {124, {{"moversRoutine", 3.8}}, {}},
      {125, {{"moverAllRoutine", 9.1}}, {}},
      {126, {{"rotateRutine", 29.84}}, {}},
      {127, {{"rotateRutine", 26.4}}, {{"mover", 360, -360}}},  // dir x -360
      {128, {{"mover1Routine", 2.525}}, {}},
      {129, {{"rotateRutine", 28}}, {{"mover1", -280, 280}}},
      {130, {{"mover1Routine", 20}, {"mover2Routine", 20}, {"mover3Routine", 20}, {"mover4Routine", 20},
             {"mover5Routine", 20}, {"mover6Routine", 20}, {"mover7Routine", 20}, {"mover8Routine", 20},
             {"mover9Routine", 20}},
       {{"mover1", -1080, -1080}}},
      {186, {{"moverBombRoutine", 3.4}, {"moverBombPlatformRoutine", 3.4}}, {}},
      {187, {{"mover1Routine", 26.8}}, {{"mover1", -240, 240}}},  // dir x 240
      {188, {{"rotate1Rutine", 31.2}}, {}},
      {189, {{"moveBombRutine", 6}}, {}},
      {190, {{"rotate1Rutine", 35.1}}, {{"mover1", 360, -360}, {"mover3", 360, -360}, {"moverMain", 360, -360},
                                       {"mover2", -360, 360}, {"mover4", -360, 360}}},
      {191, {{"moversRoutine", 16.8}}, {{"mover0", -180, 180}}},
      {192, {{"moveRutine", 3.3}, {"rotateRutine", 6.6}}, {}},
      {193, {{"rotateRutine", 21.6}}, {{"mover1", -240, 240}, {"mover1_1", -240, 240}, {"mover2", -240, 240},
                                      {"mover3", -240, 240}, {"mover4", -240, 240}}},  // dir x 240
      {194, {{"rotateMainRutine", 11.5}, {"rotate1234Rutine", 2.3}}, {}},
      {195, {{"rotateRutine", 14.4}}, {}},
      {196, {{"rotateRutine", 21.6}}, {}},
      {197, {{"rotateRutine", 19}}, {{"mover", 120, -120}}},  // dir x -1.2
      {198, {{"rotateRutine", 26.39}}, {}},
      {199, {{"mover0Rutine", 18}, {"moversRoutine", 18}}, {}},
      {200, {{"mover1Routine", 16}}, {}},
  };
}
