/*
 * Holds a hand-written table of expected numbers for levels 201 to 301, plus 398 and 399, and
 * hands it out as a plain list with no computation or shared state. A row starts with the level
 * number, then names its routines with one figure each, then names zero or more objects with two
 * angles in degrees each. The two angles of a pair are either equal or each other's negation, so a
 * turn that does not change sign (2520, 2520 in 202) stands apart from one that flips (-90, 90 in
 * 204). Rows run in ascending level order and no level appears twice.
 */
#include "level_figures.h"

// Builds a new vector on each call, so a caller may change its copy freely. Empty last braces mean
// the row lists no object angles. The dir in the row notes differs in size and sign between rows:
// 66, -66 in 208 is -0.55 x dir with dir -120 then 120, while 228 gives -90 as -0.25 x 360, so its
// first column has the positive dir. Work out dir per row before changing a pair. Routine names
// are string data and mix the endings Rutine and Routine, so a bulk respelling would change
// values. Rows with equal figures, such as 257 and 290, are independent entries.
std::vector<LevelFigures> level_figures_201_301() {
  // clang-format off
  return {
      {201, {{"moverAllRoutine", 10.7}}, {}},
      {202, {{"moverRutine", 22.2}, {"rotateRutine", 22.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {203, {{"moveRutine", 23.2}}, {{"mover", -480, -480}, {"moverPlum", -480, -480}, {"mover5", 720, 720}}},
      {204, {{"rotateRutine", 7.5}, {"rotateBombRutine", 2.7}}, {{"mover", -90, 90}, {"mover1", -90, 90}}},  // 90 x dir
      {205, {{"mover0Rutine", 20}, {"moversRutine", 20}}, {}},
      {206, {{"moversRoutine", 37.2}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {207, {{"rotateRutine", 26.4}}, {}},
      {208, {{"rotateRutine", 23.5}}, {{"moverPit", 66, -66}, {"moverBan", 66, -66}}},  // -0.55 x dir
      {209, {{"mover0Rutine", 20}, {"moversRoutine", 20}}, {}},
      {210, {{"mover1Routine", 23.2}, {"mover2Routine", 23.2}, {"mover3Routine", 23.2}, {"mover4Routine", 23.2}, {"mover5Routine", 23.2}, {"mover6Routine", 23.2}, {"mover7Routine", 23.2}, {"mover8Routine", 23.2}, {"mover9Routine", 23.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {211, {{"moversRoutine", 3.8}}, {}},
      {212, {{"mainSpeedBoostRoutine", 16.65}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {213, {{"moversRoutine", 15.6}}, {{"mover0", -180, 180}}},  // 2 x dir
      {214, {{"moverRoutine", 35.95}}, {}},
      {215, {{"mover_1Routine", 11.3}}, {}},
      {216, {{"rotateRutine", 10.35}}, {}},
      {217, {{"rotateRutine", 28}}, {}},
      {218, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {219, {{"rotateRutine", 29.1}}, {{"mover", -750, 750}, {"moverBomb", 750, -750}}},  // 750 x dir, -750 x dir
      {220, {{"rotateRutine", 21.7}}, {}},
      {221, {{"rotateRutine", 62.2}}, {{"mover", -360, 360}}},  // 2 x dir
      {222, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {223, {{"mover0Rutine", 16}, {"moversRoutine", 16}},
       {{"mover1", 360, -360}, {"mover4", 360, -360}, {"mover2", -360, 360}, {"mover3", -360, 360}}},  // -360 x dir, 360 x dir: a whole turn each
      {224, {{"rotateRutine", 20}}, {{"mover1", 139.92, -139.92}}},  // -1.166 x dir
      {225, {{"rotateRutine", 23.85}}, {{"mover", -135, 135}, {"moverPl", -135, 135}}},  // 135 x dir
      {226, {{"rotateRutine", 4.7}}, {}},
      {227, {{"moveRutine", 2.5}, {"rotateRutine", 5}, {"bombRutine", 5}}, {}},
      {228, {{"moversRoutine", 25.425}},
       {{"moverMain", -90, 90}, {"mover1", -180, 180}, {"mover2", -180, 180}, {"mover3", -180, 180}, {"mover4", -180, 180},
        {"mover5", -180, 180}, {"mover6", -180, 180}, {"mover7", -180, 180}, {"mover8", -180, 180}}},  // -0.25, -0.5 x dir
      {229, {{"mover1Routine", 21.6}}, {}},
      {230, {{"rotate1Rutine", 37.2}}, {}},
      {231, {{"moverBombsRoutine", 2.3}}, {}},
      {232, {{"SpeedBoostRoutine", 47.6}}, {{"mover", 540, -540}}},  // -540 x dir
      {233, {{"moverRoutine", 68.4}}, {}},
      {234, {{"mover1Routine", 15.6}}, {}},
      {235, {{"moverCrownRoutine", 2.8}, {"moverBombRoutine", 4.8}}, {}},
      {236, {{"moverBombRoutine", 5.1}}, {}},
      {237, {{"moverRoutine", 15.75}}, {{"mover0", 120, -120}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},
      {238, {{"rotate12Rutine", 17.2}}, {}},
      {239, {{"rotate0Rutine", 70.65}}, {{"mover", -1680, 1680}}},  // 1680 x dir
      {240, {{"rotatorRoutine", 23.1}, {"moverRoutine", 23.1}, {"rotator_False_Routine", 23.1}, {"mover_False_Routine", 23.1}}, {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},  // six whole turns in the sense of the pair
      {241, {{"rotateMainRutine", 13}, {"rotate1234Rutine", 2.6}}, {}},
      {242, {{"moverRoutine", 15.4}},
       {{"mover0", 90, -90}, {"mover1", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90}, {"mover4", -90, 90}}},  // -dir, dir
      {243, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.6}}, {}},
      {244, {{"rotateRutine", 42}}, {{"moverGr", -360, 360}, {"moverBl", 360, -360}, {"moverIn", -120, 120}}},  // moverIn 120 x dir
      {245, {{"rotateMoverRutine", 16.8}, {"rotateMovers1234Rutine", 8.4}}, {}},
      {246, {{"moverRoutine", 16.45}},
       {{"moverMain", 120, -120}, {"mover1", 180, -180}, {"mover2", 180, -180}, {"mover3", 180, -180}}},  // dir / -1.5, -dir
      {247, {{"rotateRutine", 24.075}}, {{"mover1", 225, -225}, {"mover2", -210, 210}}},  // 225 x dir, -210 x dir
      {248, {{"moveBombRutine", 1.65}}, {}},
      {249, {{"moveRutine", 22.4}}, {{"mover", -480, -480}, {"moverPlum", -480, -480}, {"mover5", 720, 720}}},
      {250, {{"rotateRutine", 25.2}}, {{"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}, {"mover4", -240, 240}}},  // 2 x dir
      {251, {{"rotateRutine", 11.6}}, {{"mover1", 10, -10}, {"mover2", 10, -10}}},  // -10 x dir
      {252, {{"mover0Rutine", 16}, {"moversRutine", 16}, {"rotateBombRutine", 3.4}}, {}},
      {253, {{"moversRoutine", 32}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {254, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {255, {{"rotateRutine", 11.76}}, {}},
      {256, {{"rotate1Rutine", 13.911}}, {{"mover1", -630, 630}, {"mover2", 630, -630}}},  // 1.4 x dir
      {257, {{"moverRutine", 18}, {"rotateRutine", 18}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {258, {{"rotateRutine", 30}}, {}},
      {259, {{"mainSpeedBoostRoutine", 20.5}, {"SpeedBoostRoutine", 20.5}},
       {{"moverMain", -240, 240}, {"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}}},  // 240 x dir
      {260, {{"moverAllRoutine", 10.7}}, {}},
      {261, {{"moversRoutine", 17.2}}, {{"mover0", -180, 180}}},  // 2 x dir
      {262, {{"rotateRutine", 18.88}, {"moverBombRoutine", 5}}, {}},
      {263, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2}, {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {264, {{"rotateRutine", 31.36}}, {}},
      {265, {{"mover0Rutine", 19}, {"moversRoutine", 19}}, {}},
      {266, {{"moverBombsRoutine", 2}}, {}},
      {267, {{"mover0Rutine", 15.2}, {"moversRoutine", 15.2}},
       {{"mover1", 360, -360}, {"mover4", 360, -360}, {"mover2", -360, 360}, {"mover3", -360, 360}}},  // -360 x dir, 360 x dir: a whole turn each
      {268, {{"rotateRutine", 22.59}}, {{"mover1", -240, 240}}},  // 240 x dir
      {269, {{"mover0Rutine", 11.2}, {"moversRutine", 11.2}, {"moverBombRoutine", 2.8}}, {}},
      {270, {{"mover1Routine", 2.525}}, {}},
      {271, {{"moverRoutine", 18.2}},
       {{"mover0", 90, -90}, {"mover1", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90}, {"mover4", -90, 90}}},  // -dir, dir
      {272, {{"mover1Routine", 13.8}}, {}},
      {273, {{"rotate1Rutine", 24.85}}, {{"moverMain", 120, -120}, {"mover1", 360, -360}, {"mover2", 360, -360}, {"mover3", 360, -360}}},  // hub -120 x dir, satellites -360 x dir
      {274, {{"rotateRutine", 22.05}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
      {275, {{"rotate1Rutine", 38.25}}, {{"moverMain", 360, -360}, {"mover1", 360, -360}, {"mover2", -360, 360}, {"mover3", 360, -360}, {"mover4", -360, 360}, {"moverBomb", 360, -360}, {"moverMainPl", 360, -360}}},  // -360 x dir; mover2, mover4 360 x dir
      {276, {{"mainSpeedBoostRoutine", 16.2}}, {{"moverBomb", -120, 120}, {"moverMain", -120, 120}}},  // 120 x dir
      {277, {{"moversRoutine", 30}}, {{"moverMain", -480, 480}}},  // -480 x dir
      {278, {{"moversRoutine", 15.2}}, {{"mover0", -180, 180}}},  // 2 x dir
      {279, {{"moverRoutine", 13.3}},
       {{"mover0", 90, -90}, {"mover1", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90}, {"mover4", -90, 90}}},  // -dir, dir
      {280, {{"moversRoutine", 3.8}}, {}},
      {281, {{"moveBombRutine", 1.87}}, {}},
      {282, {{"moverRoutine", 23.6}, {"rotateBombRutine", 2.75}}, {}},
      {283, {{"rotate1Rutine", 34.8}}, {}},
      {284, {{"moveRutine", 15.9}}, {{"mover", -240, -240}, {"moverPlum", -240, -240}, {"mover5", 360, 360}}},
      {285, {{"rotateRutine", 52.5}},
       {{"mover0", -135, 135}, {"mover1", -135, 135}, {"mover2", 135, -135}, {"mover3", -135, 135}, {"mover4", 135, -135}}},
      {286, {{"rotatorRoutine", 30.1}, {"moverRoutine", 30.1}, {"rotator_False_Routine", 30.1}, {"mover_False_Routine", 30.1}}, {{"mover1", 2160, -2160}, {"mover2", 2160, -2160}, {"mover3", 2160, -2160}, {"mover4", 2160, -2160}}},
      {287, {{"rotateRutine", 12.4}}, {}},
      {288, {{"moverRoutine", 22.4}}, {{"mover0", 240, -240}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},  // satellites dir, hub -2 x dir
      {289, {{"moverRoutine", 32.05}}, {}},
      {290, {{"moverRutine", 18}, {"rotateRutine", 18}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {291, {{"mover1Routine", 20.84}}, {}},
      {292, {{"rotateRutine", 30.8}}, {}},
      {293, {{"moverAllRoutine", 11.2}}, {}},
      {294, {{"mover1Routine", 19.2}, {"mover2Routine", 19.2}, {"mover3Routine", 19.2}, {"mover4Routine", 19.2}, {"mover5Routine", 19.2}, {"mover6Routine", 19.2}, {"mover7Routine", 19.2}, {"mover8Routine", 19.2}, {"mover9Routine", 19.2}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {295, {{"mainSpeedBoostRoutine", 20.5}, {"SpeedBoostRoutine", 20.5}},
       {{"moverMain", -240, 240}, {"mover1", -240, 240}, {"mover2", -240, 240}, {"mover3", -240, 240}}},  // 240 x dir
      {296, {{"rotateRutine", 4.7}}, {}},
      {297, {{"moveRutine", 2.7}, {"rotateRutine", 5.4}, {"bombRutine", 5.4}}, {}},
      {298, {{"rotate1Rutine", 24.12}},
       {{"mover0", 180, -180}, {"mover1", 180, -180}, {"mover2", 180, -180}, {"mover3", 180, -180}, {"mover4", 180, -180}}},  // -2 x dir
      {299, {{"rotate12Rutine", 17.2}}, {}},
      {300, {{"moverBombRoutine", 3.8}, {"rotateRutine", 26.6}}, {}},
      {301, {{"rotateRutine", 16.95}}, {{"mover", 180, -180}}},  // 180 x dir
      {398, {{"moversRoutine", 13.08}}, {}},
      {399, {{"rotateRutine", 15.1}}, {}},
  };
  // clang-format on
}
