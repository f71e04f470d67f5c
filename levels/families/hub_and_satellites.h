#pragma once
// Hub and satellites: a hub turns while satellites on it turn about their own centres, in the
// same steps or in steps of their own, with or against the hub. Each shape below is a step-table
// function with the constants its members set and, where its members share one, its reference
// list. The hub-and-satellite levels with a shape of one member keep their tables in their own
// files.

#include <array>
#include <string>

#include "levels/level_script.h"

namespace hub_and_satellites {

/// The satellites of most shapes, and the reference lists of the hub `mover0` or `moverMain` with
/// them, which the templates pass to their builders (content/levels/hub_and_satellites.h).
inline const steps::Names two_satellites = {"mover1", "mover2"};
inline const steps::Names three_satellites = two_satellites + "mover3";
inline const steps::Names four_satellites = three_satellites + "mover4";
inline const steps::Names eight_satellites = four_satellites + "mover5" + "mover6" + "mover7" + "mover8";
inline const steps::Names hub0 = {"mover0"};
inline const steps::Names main_hub = {"moverMain"};
inline const steps::Names hub0_and_four_satellites = hub0 + four_satellites;
inline const steps::Names main_hub_and_three_satellites = main_hub + three_satellites;
inline const steps::Names main_hub_and_four_satellites = main_hub + four_satellites;
inline const steps::Names main_hub_and_eight_satellites = main_hub + eight_satellites;
/// The plum wheel that turns beside it in Level_45, its names in the same order.
inline const steps::Names plum_hub_and_eight_satellites = {
    "moverMainPl", "mover1Pl", "mover2Pl", "mover3Pl", "mover4Pl",
    "mover5Pl",    "mover6Pl", "mover7Pl", "mover8Pl"};
inline const steps::Names main_hub_and_two_satellites = main_hub + two_satellites;
inline const steps::Names hub0_and_three_satellites = hub0 + three_satellites;

// --- pairs then hub: Level_12, 55, 75, 122, 153, 182, 242, 271, 279 ------------------------------
// Four satellites turn a quarter turn in pairs of opposite senses in every step and the hub
// `mover0` follows the second pair, starting later in the step. Its members differ in the times,
// delays, eases and wait (Level_153 and its members ease the satellites in).

struct PairsThenHub {
  steps::Seconds satellite_time;  // mover1 ... mover4
  EaseType satellite_ease;
  steps::Seconds hub_time;  // mover0, always easeInExpo
  steps::Seconds hub_delay;
  steps::Seconds wait;  // of every step
};

inline const steps::Names pairs_then_hub_references = hub0_and_four_satellites;

/// Writes the head and table of the scheme into `head` (dir = -90 or 90, routine moverRoutine).
void pairs_then_hub(LevelDefinition& head, const PairsThenHub& k);

// --- hub and wave: Level_14, Level_94 ------------------------------------------------------------
// A hub routine and a satellite routine in lock-step turn the hub and three satellites the same way
// by a third of a turn per step, the satellites a little later. Its members differ in the timing
// fields.

struct HubAndWave {
  steps::Seconds a;  // the hub's turn time
  steps::Seconds b;  // the satellites' turn time
  steps::Seconds c;  // the wait of every step of both routines
};

inline const steps::Names hub_and_wave_references = main_hub_and_three_satellites;

/// Writes the head and tables of the scheme into `head` (dir = -120 or 120).
void hub_and_wave(LevelDefinition& head, const HubAndWave& k);

// --- full turn and thirds: Level_20, Level_85, Level_196 -----------------------------------------
// The hub `mover`, three satellites and one object beside the hub make a full turn in `a` seconds;
// as that turn ends, the hub and the object beside it turn a third of a turn back. Its members
// differ in that object, the eases and the turn back's time and wait.

struct FullTurnAndThirds {
  steps::Seconds a;  // time and wait of the full turns (C1)
  EaseType full_ease;
  steps::Seconds back_time;  // the turn back (C2)
  EaseType back_ease;
  steps::Seconds back_wait;
};

/// The hub and its satellites, and the reference lists of the members, which add the object that
/// turns with the hub: Level_20's orange, or the green apple of Level_85 and Level_196.
inline const steps::Names hub_and_three_satellites = steps::Names{"mover"} + three_satellites;
inline const steps::Names hub_satellites_and_orange = hub_and_three_satellites + "moverOrange";
inline const steps::Names hub_satellites_and_green_apple = hub_and_three_satellites + "moverGreenApple";

/// Writes the head and table of the scheme into `head` (dir = -360 or 360, routine rotateRutine);
/// the last of the level's references turns with the hub.
void full_turn_and_thirds(LevelDefinition& head, const FullTurnAndThirds& k);

// --- satellites then slower hub: Level_33, Level_132, Level_148, Level_184, Level_237 ------------
// At every step three satellites turn one after another and the hub the opposite way, later and
// slower; seven steps in a fixed sign order. Its members differ in the wait.

struct SatellitesThenSlowerHub {
  steps::Seconds a = 0.9625;  // time of the satellites' turns
  steps::Seconds b = 1.225;   // time of the hub's turn
  steps::Seconds c;           // wait of every step
};

/// Level_148's constants; Level_184 (and Level_237) behave exactly as Level_148.
inline constexpr SatellitesThenSlowerHub Level_148_constants{.c = 2.25};

inline const steps::Names satellites_then_slower_hub_references = hub0_and_three_satellites;

/// Writes the draw (dir = -120 or 120) and the routine `moverRoutine` into `head`.
void satellites_then_slower_hub(LevelDefinition& head, const SatellitesThenSlowerHub& k);

// --- half-turn pairs: Level_41, Level_97, Level_188 ----------------------------------------------
// The satellites turn half a turn in pairs on alternate steps while the hub turns the same way by
// half their angle in every step. Its members differ in the timing fields.

struct HalfTurnPairs {
  steps::Seconds a;  // the turn time of every tween
  steps::Seconds b;  // the wait of every step
};

/// The constants of Level_97, which Level_188 behaves exactly as.
inline constexpr HalfTurnPairs Level_97_constants = {.a = 1, .b = 1.3};

inline const steps::Names half_turn_pairs_references = hub0_and_four_satellites;

/// Writes the head and table of the scheme into `head` (dir = -180 or 180, routine rotate1Rutine).
void half_turn_pairs(LevelDefinition& head, const HalfTurnPairs& k);

// --- two against two: Level_47, Level_103 --------------------------------------------------------
// In every step two satellites turn a quarter turn one way and two with the hub the other way, the
// hub easing back and taking longer; one block of one step runs in a fixed sign order. Members
// differ in the draw, the way the turns are written and the times.

struct TwoAgainstTwo {
  float low, high;        // dir when v < 0.5, else
  steps::Angle back, on;  // the turns of mover1 and mover4, and of the others, in the block
  steps::Seconds sat_time, hub_time, wait;
};

inline const steps::Names two_against_two_references = hub0_and_four_satellites;

/// Writes the head and tables of the scheme (routine `moverRoutine`) into `head`.
void two_against_two(LevelDefinition& head, const TwoAgainstTwo& k);

// --- satellite steps and hub steps: Level_71, Level_114, Level_190 -------------------------------
// Satellite steps, in which four satellites start one after another, alternate with hub steps in
// which the hub turns the way the first satellite did. Its block of the two steps runs in a fixed
// sign order. Members differ in times, draw, the way the turns are written and the satellites'
// delays.

struct SatelliteStepsAndHubSteps {
  float low, high;                       // dir when v < 0.5, else
  steps::Angle back, on;                 // the turns written -dir and dir in the block
  std::array<steps::Seconds, 4> delays;  // of mover1, mover3, mover2, mover4 in a satellite step
  steps::Seconds sat_time, sat_wait;
  steps::Seconds hub_time, hub_wait;
};

inline const steps::Names satellite_steps_and_hub_steps_references = main_hub_and_four_satellites;

/// Writes the head and tables of the scheme (routine `rotate1Rutine`) into `head`.
void satellite_steps_and_hub_steps(LevelDefinition& head, const SatelliteStepsAndHubSteps& k);

// --- pairs each way and hub: Level_105, Level_191 ------------------------------------------------
// Satellite steps, two satellites each way, alternate with hub steps. Members differ in the times
// and waits.

struct PairsEachWayAndHub {
  steps::Seconds a, b;  // satellite turn time, wait
  steps::Seconds c, d;  // hub turn time, wait
};

inline const steps::Names pairs_each_way_and_hub_references = hub0_and_four_satellites;

/// Writes the head and tables of the scheme (routine `moversRoutine`) into `head`.
void pairs_each_way_and_hub(LevelDefinition& head, const PairsEachWayAndHub& k);

// --- all at once: Level_135, Level_285 -----------------------------------------------------------
// At every step all five objects turn 135 x dir at once, the hub with `mover1` and `mover3` and
// against `mover2` and `mover4`; 21 steps of two mirror forms. Its members differ in the timing
// fields.

struct AllAtOnce {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

inline const steps::Names all_at_once_references = hub0_and_four_satellites;

void all_at_once(LevelDefinition& head, const AllAtOnce& k);

// --- eight-spoke wheel: Level_142, Level_228 -----------------------------------------------------
// An eight-spoke wheel; the hub turns half of dir alone, then a quarter of dir back while the eight
// satellites turn half of dir; nine such pairs with their own senses. Its members differ in the
// wheel step's time and wait.

struct EightSpokeWheel {
  steps::Seconds a = 0.9, b = 0.925;  // time and wait of the hub's lone turn (odd steps)
  steps::Seconds c, d;                // time and wait of the wheel step (even steps)
};

inline const steps::Names eight_spoke_wheel_references = main_hub_and_eight_satellites;

void eight_spoke_wheel(LevelDefinition& head, const EightSpokeWheel& k);

// --- quarter-turn satellites and hub: Level_151, Level_169, Level_213, Level_261, Level_278 ------
// Satellite steps and hub steps alternate; the four satellites turn a quarter turn, `mover1` and
// `mover3` against `mover2` and `mover4`, four times one way and four back, and the hub turns a
// quarter turn alone after each, netting half a turn per cycle. Its members differ in the timing
// fields.

struct QuarterTurnSatellitesAndHub {
  steps::Seconds a, b;  // time and wait of the satellite steps (odd)
  steps::Seconds c, d;  // time and wait of the hub steps (even)
};

inline const steps::Names quarter_turn_satellites_and_hub_references = hub0_and_four_satellites;

void quarter_turn_satellites_and_hub(LevelDefinition& head, const QuarterTurnSatellitesAndHub& k);

// --- hub and pairs in turn: Level_160, Level_230, Level_283 --------------------------------------
// Every step turns the hub a quarter turn and one pair of satellites half a turn in the same sense,
// the pairs taking turns; blocks of 4, 8, 8 and 4 steps alternate the sense and the cycle nets 0.
// Its members differ in the timing fields.

struct HubAndPairsInTurn {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

inline const steps::Names hub_and_pairs_in_turn_references = hub0_and_four_satellites;

void hub_and_pairs_in_turn(LevelDefinition& head, const HubAndPairsInTurn& k);

// --- hub and two satellites: Level_179, Level_238 ------------------------------------------------
// The hub and both satellites turn at once in the same sense, the hub a half turn where the
// satellites turn a quarter and a quarter where they turn a half; the cycle nets 0. Its members
// differ in the wait.

struct HubAndTwoSatellites {
  steps::Seconds a = 1.15;  // time of every turn
  steps::Seconds b;         // wait of every step
};

inline const steps::Names hub_and_two_satellites_references = main_hub_and_two_satellites;

void hub_and_two_satellites(LevelDefinition& head, const HubAndTwoSatellites& k);

// --- hub and satellite wave: Level_259, Level_295 ------------------------------------------------
// A hub routine and a satellite routine in lock-step with the same signs; at every step the hub and
// the three satellites turn 120 x dir, the satellites as a wave 0.2 s apart that starts with the
// hub; each cycle nets 240 x dir. Its members differ in the durations and eases.

struct HubAndSatelliteWave {
  steps::Seconds a;  // time of the hub's turns
  EaseType hub_ease;
  steps::Seconds b;  // time of the satellites' turns
  EaseType satellite_ease;
  steps::Seconds c = 2.05;  // wait of every step of both routines
};

inline const steps::Names hub_and_satellite_wave_references = main_hub_and_three_satellites;

/// Declares the draw (-1 | 1), `mainSpeedBoostRoutine` and `SpeedBoostRoutine`.
void hub_and_satellite_wave(LevelDefinition& head, const HubAndSatelliteWave& k);

}  // namespace hub_and_satellites
