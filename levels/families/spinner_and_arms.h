#pragma once
// Spinner and arms: a spinner turns a long way at constant speed one way and back, with pauses,
// while arms on it (pairs of objects, one against the other) make shorter turns on a beat of their
// own. Each shape below is a step-table function with the constants its members set and, where
// its members share one, its reference list. Level_3, Level_118, Level_156 and Level_199 have
// shapes of their own and keep their tables in their own files.

#include "levels/level_script.h"

namespace spinner_and_arms {

/// The arms of most shapes, upper left first and then clockwise, and the spinner with them (the
/// templates' builders take the spinner first: content/levels/spinner_and_arms.h).
inline const steps::Names four_arms = {"mover1", "mover2", "mover3", "mover4"};
inline const steps::Names spinner = {"mover"};
inline const steps::Names spinner0 = {"mover0"};
inline const steps::Names spinner_and_four_arms = spinner + four_arms;
inline const steps::Names spinner0_and_four_arms = spinner0 + four_arms;
/// The arms that turn together in pairs, across the spinner from each other.
inline const steps::Names arms_1_and_3 = {"mover1", "mover3"};
inline const steps::Names arms_2_and_4 = {"mover2", "mover4"};
inline const steps::Names spinner0_and_arms_2_and_4 = spinner0 + arms_2_and_4;

// --- half-turn arms: Level_11, Level_68, Level_95 ------------------------------------------------
// A spinner turns `mover` by (dir / -180) x spinner_turn in 8 s and back, with a pause after each;
// the arms routine, 2 s behind after its opening half turn, turns mover1 and mover3 against mover2
// and mover4 by dir (-180 or 180) and on by themselves before its own pause.

struct HalfTurnArms {
  float spinner_turn;        // 450 or 630
  steps::Seconds arms_time;  // O1 and every arms step
  steps::Seconds pause;      // of both routines
};

inline const steps::Names half_turn_arms_references = spinner_and_four_arms;

/// Writes the head and tables of the scheme into `head` (objects mover, mover1 .. mover4).
void half_turn_arms(LevelDefinition& head, const HalfTurnArms& k);

// --- stepping arms: Level_43, Level_92 -----------------------------------------------------------
// A spinner turns mover0 a long way at constant speed in 8 s and back, with a pause after each; two
// pairs of arms step four times one way, pause, and four back, mover2 and mover4 always against
// mover1 and mover3. dir = -1 or 1.

struct SteppingArms {
  const char* spinner_routine;
  const char* arms_routine;
  float spinner_turn;  // C1: dir * -spinner_turn, C3: dir * spinner_turn
  float arms_turn;     // mover1, mover3: dir * -arms_turn four times, then dir * arms_turn four times
  steps::Seconds arms_time;
  steps::Seconds pause;  // of both routines
};

inline const steps::Names stepping_arms_references = spinner0_and_four_arms;

/// Writes the head and tables of the scheme into `head` (objects mover0 .. mover4).
void stepping_arms(LevelDefinition& head, const SteppingArms& k);

// --- flipping arms: Level_155, Level_245 ---------------------------------------------------------
// A spinner turns a long way at constant speed in 4 x b and back, with a pause after each turn,
// while four arms flip half a turn and back two at a time on a beat of b; the arms' cycle closes
// with the same pause, so the two routines pause together. Its members differ in the routine names,
// the timing fields, the spinner's turn and the pause.

struct FlippingArms {
  const char* spinner_routine;  // rotate0Rutine in Level_155
  const char* arms_routine;     // rotate1Rutine in Level_155
  steps::Seconds a;             // time of every arm flip
  steps::Seconds b;             // wait of every arm step; the spinner turns in 4 x b
  float spin;                   // the spinner turns -spin x dir, then spin x dir
  steps::Seconds pause = 0.4;   // spinner steps 2 and 4, arms step 5
};

inline const steps::Names flipping_arms_references = spinner_and_four_arms;

void flipping_arms(LevelDefinition& head, const FlippingArms& k);

// --- quarter-turn arms: Level_166, Level_181, Level_205, Level_218, Level_252, Level_254, Level_269 ---
// A spinner turns at constant speed one way and back while four arms turn a quarter of their angle
// four times out and four times back, `mover1` and `mover3` against `mover2` and `mover4`; both
// cycles have the same length and reverse together. Its members differ in the draw, the angles,
// times, eases and waits.

struct QuarterTurnArms {
  float dir_low, dir_high;
  steps::Angle spin1, spin2;  // mover0Rutine C1 and C2
  steps::Seconds spin_time, spin_wait;
  // C1-C4: mover1 and mover3 by arm1, mover2 and mover4 by arm2; C5-C8 the other way about.
  steps::Angle arm1, arm2;
  steps::Seconds arm_time = 1;
  EaseType arm_ease = EaseType::easeInExpo;
  steps::Seconds arm_wait;
};

/// Level_166's own constants; Level_218 behaves exactly as Level_166.
inline constexpr QuarterTurnArms Level_166_constants{
    .dir_low = -90,
    .dir_high = 90,
    .spin1 = steps::dir * -7,
    .spin2 = steps::dir * 7,
    .spin_time = 7.5,
    .spin_wait = 8,
    .arm1 = -steps::dir,
    .arm2 = steps::dir,
    .arm_wait = 2};

/// The reference fields of the members that turn only the spinner and the arms, in declaration
/// order (Level_252 and Level_269 add objects of their own).
inline const steps::Names quarter_turn_arms_references = spinner0_and_four_arms;
/// Level_269's sliding bomb, shuttling between the ends of the line y = -1.
inline constexpr steps::Point Level_269_bomb_left{-1.35, -1}, Level_269_bomb_right{1.35, -1};

/// Declares `mover0Rutine` and `moversRutine`.
void quarter_turn_arms(LevelDefinition& head, const QuarterTurnArms& k);

// --- following arms: Level_176, Level_209, Level_265 ---------------------------------------------
// A spinner turns 630 degrees at constant speed one way and back while two arms, a second behind
// it, turn half turns in the sense of its current turn. Its members differ in the waits.

struct FollowingArms {
  steps::Seconds spin_wait;  // mover0Rutine C1 and C2
  steps::Seconds arm_wait;   // moversRoutine C1-C4
};

/// Level_176's own waits; Level_209 behaves exactly as Level_176.
inline constexpr FollowingArms Level_176_constants{.spin_wait = 10, .arm_wait = 5};

inline const steps::Names following_arms_references = spinner0_and_arms_2_and_4;

void following_arms(LevelDefinition& head, const FollowingArms& k);

// --- alternating arm pairs: Level_223, Level_267 -------------------------------------------------
// A spinner turns 540 x dir at constant speed one way and back; after an opening pause two pairs of
// arms take turns, `mover1` and `mover4` making a whole turn in two half turns while the spinner
// turns one way, `mover2` and `mover3` while it turns back. Its members differ in the durations and
// waits.

struct AlternatingArmPairs {
  steps::Seconds spin_time, spin_wait;  // mover0Rutine C1 and C2
  steps::Seconds arm_time, arm_wait;    // moversRoutine C1-C4
};

inline const steps::Names alternating_arm_pairs_references = spinner0_and_four_arms;

/// Declares the draw (-1 | 1), `mover0Rutine` and `moversRoutine`.
void alternating_arm_pairs(LevelDefinition& head, const AlternatingArmPairs& k);

}  // namespace spinner_and_arms
