#pragma once
// Sliders and wave sliders: levels whose routines (nearly) only move their objects, shuttling
// them between fixed points or sending a wave down a column. Each shape below is a step-table
// function with the constants its members set and, where its members share one, its reference
// list. Sliders with a shape of their own (Level_1, 2, 22, 24, 42, 70, 109, 149, 215) keep
// their tables in their own files.

#include "levels/families/bomb_arms.h"
#include "levels/level_script.h"

namespace sliders {

/// The two objects that most sliders move.
inline const steps::Names two_movers = {"mover1", "mover2"};

// --- stack drop: Level_5, Level_128, Level_270 ---------------------------------------------------
// A stack of three on x = 0 drops one by one, 0.5 s apart, bouncing onto the heights -0.9400002,
// -0.07000017 and 0.83, then rises together to 1.9, 2.8 and 3.7. Members differ in the times of the
// rise and the waits.

struct StackDrop {
  steps::Seconds drop_wait;             // C1
  steps::Seconds rise_time, rise_wait;  // C2
};

inline const steps::Names stack_drop_references = two_movers + "mover3";
/// Where the rise leaves mover1, mover2 and mover3.
inline const steps::Layout stack_risen = {{0, 1.9}, {0, 2.8}, {0, 3.7}};

/// Writes the routine `mover1Routine` into `head`; no draw.
void stack_drop(LevelDefinition& head, const StackDrop& k);

// --- bomb climb: Level_8, Level_186 --------------------------------------------------------------
// A bomb climbs to the top of one side and drops to its bottom, then the other side, while a bomb
// platform slides beneath it; as the bomb starts down, the fruit group of that side is put at the
// world origin and flies back to its place in 0.2 s. Members differ in the points and times.

struct BombClimb {
  steps::Point left_top, left_bottom, right_top, right_bottom;  // the bomb's path
  steps::Seconds climb_time, climb_wait, drop_time, drop_wait;
  steps::Point platform_left, platform_right;
  steps::Seconds platform_time, platform_wait;
};

/// The names every member gives its bomb, its platform and its two fruit groups.
inline const steps::Names climbing_bomb = {"mover_Bomb"}, bomb_platform = {"mover_Bomb_Platform"},
                          fruit_groups = {"mover_Fruits_1", "mover_Fruits_2"};

/// Level_8's and Level_186's own numbers; their templates start the bomb on right_bottom and the
/// platform on platform_right, where each cycle leaves them.
inline constexpr BombClimb Level_8_constants{
    .left_top = {-1.15, 2.05},
    .left_bottom = {-1.15, -0.1},
    .right_top = {1.15, 2.05},
    .right_bottom = {1.15, -0.1},
    .climb_time = 0.65,
    .climb_wait = 0.675,
    .drop_time = 0.85,
    .drop_wait = 0.875,
    .platform_left = {-1.15, -0.85},
    .platform_right = {1.15, -0.85},
    .platform_time = 1.5,
    .platform_wait = 1.55};
inline constexpr BombClimb Level_186_constants{
    .left_top = {-1.42, 2.125},
    .left_bottom = {-1.42, -0.1},
    .right_top = {1.43, 2.125},
    .right_bottom = {1.42, -0.1},
    .climb_time = 0.75,
    .climb_wait = 0.75,
    .drop_time = 0.95,
    .drop_wait = 0.95,
    .platform_left = {-1.45, -0.85},
    .platform_right = {1.45, -0.85},
    .platform_time = 1.7,
    .platform_wait = 1.7};

/// Writes the tables of the scheme (routines `moverBombRoutine`, `moverBombPlatformRoutine`; no
/// draw) into `head`.
void bomb_climb(LevelDefinition& head, const BombClimb& k);

// --- shuttles: Level_48, Level_78, Level_222 -----------------------------------------------------
// Two objects shuttle in opposition between x = 0 and x = far; between runs of shuttles (five,
// three, seven and five moves) both shift, alternately apart and back to y = 0. Its members differ
// in the times, eases and waits of three kinds of step, and in whether each object has a routine of
// its own and in the far end of the track.

/// The far ends of the shuttles' tracks (the near end is x = 0).
inline constexpr float long_track = 3.6f, short_track = 2.8f;

struct Shuttles {
  bool one_routine;  // both moves in one routine `moverRoutine`, mover1's first
  steps::Seconds shift_time;
  EaseType shift_ease;
  steps::Seconds shift_wait;  // C6, C10, C18, C24
  steps::Seconds run_time;
  EaseType run_ease = EaseType::easeInExpo;
  steps::Seconds before_shift_wait;  // C5, C9, C17, C23
  steps::Seconds run_wait;           // every other step
  float far = long_track;            // the x of the far end of the track
};

inline const steps::Names shuttles_references = two_movers;

void shuttles(LevelDefinition& head, const Shuttles& k);

// --- mirror slide: Level_131, Level_170, Level_243 -----------------------------------------------
// Two movers slide in mirror image out to the sides and back near the centre of the line y = 0,
// each move as long as its step; beside them a bomb crosses the line y = -0.89 on a beat of its
// own. Its members differ in the movers' targets and beat and the bomb's wait.

struct MirrorSlide {
  steps::Layout out;         // moversRoutine C1: targets of mover1, mover2
  steps::Layout in;          // moversRoutine C2
  steps::Seconds beat;       // time of every move and wait of every step of moversRoutine
  steps::Seconds bomb_wait;  // wait of each step of moverBombRoutine
};

/// The bomb that crosses below the movers, and the two ends of its crossing.
inline const steps::Names mirror_slide_bomb = {"mover3_Bomb"};
inline const steps::Names mirror_slide_references = two_movers + mirror_slide_bomb;
inline constexpr steps::Point mirror_slide_bomb_left{-1.35, -0.89}, mirror_slide_bomb_right{1.35, -0.89};
/// Where Level_131's and Level_243's movers come back to near the centre (their `in`).
inline const steps::Layout Level_131_in = {{0.075, 0}, {-0.075, 0}};
inline const steps::Layout Level_243_in = {{0, 0}, {-0.175, 0}};

void mirror_slide(LevelDefinition& head, const MirrorSlide& k);

// --- shuttles and bomb arms: Level_222, Level_282 ------------------------------------------------
// The shuttles of Level_48's scheme on a shorter track, one routine, and two bomb arms swinging in
// mirror image on a beat of their own.

inline const steps::Names shuttles_and_bomb_arms_references = shuttles_references + bomb_arms::left_and_right;

/// Writes the routines `moverRoutine` (mover1, mover2) and `rotateBombRutine` (moverBombLeft,
/// moverBombRight) into `head`; no draw.
void shuttles_and_bomb_arms(LevelDefinition& head);

// --- side sweeps: Level_231, Level_266 -----------------------------------------------------------
// Four objects sweep from side to side at four heights, neighbours in opposite directions, while
// two centre objects swap between y = 0.1 and -0.1. Its members differ in their timing fields.

struct SideSweeps {
  steps::Seconds a;  // the time of every move
  steps::Seconds b;  // the wait of every step
};

inline const steps::Names side_sweeps_centres = {"mover_I_", "mover_I_I_"};
inline const steps::Names side_sweeps_bombs = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4"};
inline const steps::Names side_sweeps_references = side_sweeps_centres + side_sweeps_bombs;
/// Where the two steps send the bombs and the centres, in that order.
// clang-format off
inline const steps::Layout side_sweeps_step_1 = {{-1.8, 2.975}, {1.8, 1.575}, {-1.8, 0.175}, {1.8, -1.225},
                                                 {0, 0.1},      {0, -0.1}};
inline const steps::Layout side_sweeps_step_2 = {{1.8, 2.975}, {-1.8, 1.575}, {1.8, 0.175}, {-1.8, -1.225},
                                                 {0, -0.1},    {0, 0.1}};
// clang-format on

/// Writes the routine `moverBombsRoutine` into `head`; no draw.
void side_sweeps(LevelDefinition& head, const SideSweeps& k);

// --- bouncing shuttles: Level_200, Level_234, Level_272 ------------------------------------------
// Two objects shuttle in opposition between x = 1.35 and -1.35 with a bounce, while two bombs open
// to y = 0.8 and -0.8 and close again, first on x = 0, then on x = 0.8. Its members differ in their
// timing fields.

struct BouncingShuttles {
  steps::Seconds a;  // the shuttles' time
  steps::Seconds b;  // the wait of every step
  steps::Seconds c;  // the bombs' time
};

inline const steps::Names bouncing_shuttles_shuttles = two_movers;
inline const steps::Names bouncing_shuttles_bombs = {"moverbombL", "moverbombR"};
inline const steps::Names bouncing_shuttles_references = bouncing_shuttles_shuttles + bouncing_shuttles_bombs;
/// Where the shuttles come back to, and where the bombs close on x = 0.8 (the cycle's last step).
inline const steps::Layout shuttles_back = {{-1.35, 0}, {1.35, 0}};
inline const steps::Layout bombs_closed_at_08 = {{0.8, 0}, {0.8, 0}};

/// Writes the routine `mover1Routine` into `head`; no draw.
void bouncing_shuttles(LevelDefinition& head, const BouncingShuttles& k);

// --- wave column: Level_124, Level_211, Level_280 ------------------------------------------------
// A column of seven objects sways from side to side like a wave, each object 0.15 s after the one
// above it.

inline const steps::Names wave_column_references = {
    "mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7"};
/// The column on the right, where the first step sends the seven; the second sends them to its
/// mirror image on the left.
inline const steps::Layout wave_column_right = {
    {1.25, 3.7}, {1.25, 2.85}, {1.25, 2.05}, {1.25, 1.25}, {1.25, 0.45}, {1.25, -0.35}, {1.25, -1.2}};
inline const steps::Layout wave_column_left = [] {
  steps::Layout left = wave_column_right;
  for (steps::Point& p : left) p.x = -p.x;
  return left;
}();

/// Writes the routine `moversRoutine` (mover1 to mover7) into `head`; no draw.
void wave_column(LevelDefinition& head);

// --- shapes of their own: the places their templates start their objects on ---------------------

/// Level_22: the three bombs and the two centre objects, where its steps C1 and C2 leave them.
inline const steps::Names Level_22_references = {
    "moverBomb1", "moverBomb2", "moverBomb3", "mover_I_", "mover_I_I_"};
inline const steps::Layout Level_22_step_1 = {{-1.8, 2.9}, {1.8, 1.5}, {-1.8, 0.1}, {0, 0.1}, {0, -0.1}};
inline const steps::Layout Level_22_step_2 = {{1.8, 2.9}, {-1.8, 1.5}, {1.8, 0.1}, {0, -0.1}, {0, 0.1}};
/// Level_24 and Level_215: two trays on x = 0 trade the heights 3.4 and 0 (Level_215's lower one
/// rises from 0.8); mover1 first.
inline const steps::Layout trays_high_low = {{0, 3.4}, {0, 0}};
inline const steps::Layout Level_24_low_high = {{0, 0}, {0, 3.4}};
inline const steps::Layout Level_215_low_high = {{0, 0.8}, {0, 3.4}};
/// Level_70: where its step C2 leaves its two fruits, its bar and its bomb.
inline const steps::Layout Level_70_step_2 = {{0, 1.7}, {0, 1.7}, {1.74, 3.61}, {-1.62, -1}};
/// Level_109: where its step C14 leaves mover1 and the cycle starts it again (mover2 mirrored).
inline constexpr steps::Point Level_109_home{1, 0};
/// Level_149: the east and west ends of mover1's crossing (mover2 runs it mirrored).
inline constexpr steps::Point Level_149_east{1.8, 0}, Level_149_west{-1.8, 0};

}  // namespace sliders
