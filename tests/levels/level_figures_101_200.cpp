/*
 * Gives the constants for levels 101 to 200, returned by value so that the caller owns the rows;
 * the name pointers refer to string literals and stay valid even after the vector is gone. Many of
 * these levels are followed by levels above 200, which family_members_test.cpp holds to the same
 * steps apart from the times it lists. A change to the steps of a followed level therefore reaches
 * further than its own row: altering Level_176 also concerns Level_209 and Level_265, whose
 * figures belong in the table for 201 to 301.
 */
#include "level_figures.h"

std::vector<LevelFigures> level_figures_101_200() {
  // clang-format off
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
      {131, {{"moversRoutine", 1.65}, {"moverBombRoutine", 3}}, {}},
      {132, {{"moverRoutine", 15.4}}, {{"mover0", 120, -120}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},
      {133, {{"rotateRutine", 17.5}}, {{"mover", 432, -432}}},  // -432 x dir
      {134, {{"rotateRutine", 21.49}}, {}},
      {135, {{"rotateRutine", 39.9}},
       {{"mover0", -135, 135}, {"mover1", -135, 135}, {"mover2", 135, -135}, {"mover3", -135, 135}, {"mover4", 135, -135}}},
      {136, {{"rotateRutine", 10.8}}, {{"mover", -180, 180}, {"moverPl", -180, 180}}},  // 1.5 x dir
      {137, {{"rotateRutine", 30.9}}, {}},
      {138, {{"rotateRutine", 18.4}}, {}},
      {139, {{"rotateRutine", 16.95}}, {{"mover", 180, -180}}},  // 180 x dir
      {140, {{"moversRoutine", 15.05}}, {{"mover1", 180, -180}, {"mover2", -180, 180}}},  // -180 x dir, 180 x dir
      {141, {{"rotateRutine", 44.6}}, {{"moverGr", -360, 360}, {"moverBl", 360, -360}, {"moverIn", -120, 120}}},
      {142, {{"moversRoutine", 23.175}},
       {{"moverMain", -90, 90}, {"mover1", -180, 180}, {"mover2", -180, 180}, {"mover3", -180, 180}, {"mover4", -180, 180},
        {"mover5", -180, 180}, {"mover6", -180, 180}, {"mover7", -180, 180}, {"mover8", -180, 180}}},  // -0.25, -0.5 x dir
      {143, {{"moverRutine", 25.2}, {"rotateRutine", 25.2}},
       {{"mover1", 2520, 2520}, {"mover2", 2520, 2520}, {"mover3", 2520, 2520}, {"mover4", 2520, 2520}}},  // seven turns
      {144, {{"rotateRutine", 23.4}}, {{"mover", -240, 240}}},  // 240 x dir
      {145, {{"rotateRutine", 27.02}}, {}},
      {146, {{"rotateRutine", 21.6}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
      {147, {{"rotate12Rutine", 11.7}}, {}},
      {148, {{"moverRoutine", 15.75}}, {{"mover0", 120, -120}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},
      {149, {{"mover1Routine", 16.9}, {"mover2Routine", 16.9}}, {}},
      {150, {{"rotate1Rutine", 40.05}},
       {{"moverMain", 360, -360}, {"mover1", 360, -360}, {"mover2", -360, 360}, {"mover3", 360, -360}, {"mover4", -360, 360}}},
      {151, {{"moversRoutine", 17.2}}, {{"mover0", -180, 180}}},  // 2 x dir
      {152, {{"rotate1Rutine", 24.85}},
       {{"moverMain", 120, -120}, {"mover1", 360, -360}, {"mover2", 360, -360}, {"mover3", 360, -360},
        {"moverPlumMain", 120, -120}, {"moverPlum1", 360, -360}, {"moverPlum2", 360, -360}, {"moverPlum3", 360, -360}}},  // -120, -360 x dir
      {153, {{"moverRoutine", 14.35}},
       {{"mover0", 90, -90}, {"mover1", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90}, {"mover4", -90, 90}}},  // -dir, dir
      {154, {{"rotateRutine", 10.05}}, {}},
      {155, {{"rotate0Rutine", 20.8}, {"rotate1Rutine", 10.4}}, {}},
      {156, {{"rotateRutine", 14}, {"rotateBombRutine", 2.25}}, {}},
      {157, {{"moverAllRoutine", 9.1}}, {}},
      {158, {{"rotate1Rutine", 38.7}},
       {{"moverMain", -360, 360}, {"mover1", 360, -360}, {"mover2", -360, 360}, {"mover3", -360, 360}, {"mover4", 360, -360}}},
      {159, {{"moveRutine", 3.6}, {"rotateRutine", 7.2}}, {}},
      {160, {{"rotate1Rutine", 32.4}}, {}},
      {161, {{"rotateRutine", 22}}, {{"mover1", 139.92, -139.92}}},  // -1.166 x dir
      {162, {{"rotateRutine", 21.825}}, {{"mover", -135, 135}}},  // 135 x dir
      {163, {{"moverRoutine", 19.35}},
       {{"moverMain", -120, 120}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},  // dir
      {164, {{"rotateRutine", 16.8}}, {}},
      {165, {{"rotate1Rutine", 16.55}}, {}},
      {166, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {167, {{"rotateRutine", 29.1}}, {}},
      {168, {{"rotateRutine", 12.48}}, {}},
      {169, {{"moversRoutine", 18}}, {{"mover0", -180, 180}}},  // 2 x dir
      {170, {{"moversRoutine", 1.7}, {"moverBombRoutine", 2.5}}, {}},
      {171, {{"mainSpeedBoostRoutine", 14.85}}, {{"moverMain", -120, 120}}},  // 120 x dir
      {172, {{"moversRoutine", 38}}, {{"moverMain", -480, 480}, {"moverBanana", -480, 480}}},  // -480 x dir
      {173, {{"mover1Routine", 20.8}, {"mover2Routine", 20.8}, {"mover3Routine", 20.8}, {"mover4Routine", 20.8},
             {"mover5Routine", 20.8}, {"mover6Routine", 20.8}, {"mover7Routine", 20.8}, {"mover8Routine", 20.8},
             {"mover9Routine", 20.8}},
       {{"mover1", -1080, -1080}}},  // three whole turns
      {174, {{"moverRoutine", 35.95}}, {}},
      {175, {{"rotateRutine", 18.13}}, {}},
      {176, {{"mover0Rutine", 20}, {"moversRoutine", 20}}, {}},
      {177, {{"rotateRutine", 62.4}}, {{"mover", -360, 360}}},  // 2 x dir
      {178, {{"moverBombRoutine", 3.8}, {"rotateRutine", 26.6}}, {}},
      {179, {{"rotate12Rutine", 15.6}}, {}},
      {180, {{"moverRoutine", 73.2}}, {}},
      {181, {{"mover0Rutine", 16}, {"moversRutine", 16}}, {}},
      {182, {{"moverRoutine", 13.3}},
       {{"mover0", 90, -90}, {"mover1", -90, 90}, {"mover2", 90, -90}, {"mover3", 90, -90}, {"mover4", -90, 90}}},  // -dir, dir
      {183, {{"rotateRutine", 16.1}}, {{"mover", 432, -432}}},  // -432 x dir
      {184, {{"moverRoutine", 15.75}}, {{"mover0", 120, -120}, {"mover1", -120, 120}, {"mover2", -120, 120}, {"mover3", -120, 120}}},
      {185, {{"rotateRutine", 25.2}}, {{"mover1", 200, -200}, {"mover2", 200, -200}}},  // 2 x dir / 3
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
  // clang-format on
}
