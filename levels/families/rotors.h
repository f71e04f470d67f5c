#pragma once
// Rotors: one object, or several turned together, rock and turn about their own centres through
// fixed patterns of signed turns (long turns and kicks back, swings, spring turns, turns at
// constant speed). Each shape below is a step-table function with the constants its members set
// and, where its members share one, its reference list. The rotors with a shape of one member keep
// their tables in their own files.

#include "levels/level_script.h"

namespace rotors {

// The objects of rotor levels, by the names their levels give them: a rotor that turns these
// passes the group (or its shape's list, made of one) to define, and its template builds from it.
/// One bar.
inline const steps::Names lone_mover = {"mover"};
/// One bar, named as the first of several.
inline const steps::Names lone_mover1 = {"mover1"};
/// A bar and a tray across it.
inline const steps::Names mover_and_tray = {"mover", "moverPl"};
inline const steps::Names two_movers = {"mover1", "mover2"};
inline const steps::Names three_movers = two_movers + "mover3";
/// One bar named as the main object.
inline const steps::Names main_mover = {"moverMain"};

// --- swing and kick: Level_13, Level_113 ---------------------------------------------------------
// One object swings by 440 and kicks back a quarter turn, in a fixed order of senses. Members
// differ in their times and the swings' ease.

struct SwingAndKick {
  steps::Seconds a, b;  // time and wait of the swings by 440
  EaseType long_ease;   // of the swings
  steps::Seconds c, d;  // time and wait of the quarter turns
};

inline const steps::Names swing_and_kick_references = lone_mover;

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void swing_and_kick(LevelDefinition& head, const SwingAndKick& k);

// --- flip and kick of three: Level_16, Level_198 -------------------------------------------------
// The members of Level_134's flip and kick that share Level_16's objects, draw and angles (Level_16
// and Level_198): three objects turn together by 220 and kick back 115, and differ only in their
// times.

struct FlipAndKickOfThree {
  steps::Seconds a;  // time and wait of the long turns
  steps::Seconds b;  // time of the kicks
  steps::Seconds c;  // wait of the kicks
};

inline const steps::Names flip_and_kick_of_three_references = three_movers;

/// Level_134's scheme with mover1..mover3, the draw -115 / 115 and turns of (dir / -115) x 220 and
/// dir in its first pair, written into `head`.
void flip_and_kick_of_three(LevelDefinition& head, const FlipAndKickOfThree& k);

// --- long and short rocking: Level_17, Level_89 --------------------------------------------------
// A single object rocks through long and short signed turns whose angles, times, eases and waits
// are the scheme's constants.

struct LongAndShortRocking {
  float long_turn;  // C1 and C5: dir * -long_turn, dir * long_turn
  steps::Seconds long_time;
  EaseType long_ease;
  steps::Seconds long_wait;
  float short_turn;  // every other step: dir * +-short_turn
  steps::Seconds short_time;
  EaseType short_ease = EaseType::spring;
  steps::Seconds short_wait;
};

inline const steps::Names long_and_short_rocking_references = lone_mover;

/// Writes the head and tables of the scheme into `head` (object `mover`, dir = -1 or 1).
void long_and_short_rocking(LevelDefinition& head, const LongAndShortRocking& k);

// --- mirrored nine-pair swing: Level_32, Level_108, Level_117 ------------------------------------
// Short turns alternate with full turns, each full turn against the short turn before it; the
// second pair of the swing is the first mirrored.

struct MirroredNinePairSwing {
  float low, high;            // dir when v < 0.5, else
  steps::Angle short_turn;    // the odd steps of the first pair, easeInExpo
  steps::Angle full_turn;     // its even steps, easeOutSine
  steps::Seconds a, b, c, d;  // short time and wait, full time and wait
};

/// Level_144's scheme on the level's references with short_turn and full_turn as its first pair,
/// written into `head`.
void mirrored_nine_pair_swing(LevelDefinition& head, const MirroredNinePairSwing& k);

// --- rocking and long turn: Level_35, Level_82, Level_165 ----------------------------------------
// After an opening turn one object rocks by 70 and makes a long turn of 250 after every four or
// five rocking steps. Its members differ in the times and the long turns' ease.

struct RockingAndLongTurn {
  steps::Seconds a;   // time and wait of the +-70 turns
  steps::Seconds aa;  // time and wait of the opening turn
  steps::Seconds b;   // time and wait of the +-250 turns
  EaseType long_ease;
};

inline const steps::Names rocking_and_long_turn_references = lone_mover;

void rocking_and_long_turn(LevelDefinition& head, const RockingAndLongTurn& k);

// --- rocker: Level_38, Level_62, Level_161, Level_197, Level_224 ---------------------------------
// A rocker that turns by -dir and dir with a longer turn of dir * k in every fourth step; the
// cycle's turns add up to (2 - 3) * (k - 1) * dir. Its members differ in the objects, the step
// time, the draw and k.

struct Rocker {
  steps::Seconds time;  // time and wait of every step
  float dir_low, dir_high;
  float k;
};

void rocker(LevelDefinition& head, const Rocker& s);

// --- sign pattern: Level_49, Level_52 ------------------------------------------------------------
// Its objects turn by dir or -dir in every step, in a pattern of signs whose turns add up to 0. Its
// members differ in the objects, the drawn angle and the turn time.

struct SignPattern {
  float dir_low;            // dir when v < 0.5; the other draw is its negation
  steps::Seconds a;         // time of every turn
  steps::Seconds b = 1.65;  // wait of every step
};

void sign_pattern(LevelDefinition& head, const SignPattern& k);

// --- bouncing turns: Level_51, Level_64, Level_91, Level_251 -------------------------------------
// Four bouncing turns, each followed by a pause, whose angles add up to -10 x dir per cycle. Its
// members differ in the objects, the turn times (each turn's wait equals its time) and the pauses.

struct BouncingTurns {
  steps::Seconds c1, c3, c5, c7;  // time and wait of the turns of C1, C3, C5 and C7
  steps::Seconds pause;           // C2, C4, C6, C8
};

/// Level_51's own times, which Level_91 keeps.
inline constexpr BouncingTurns Level_51_constants{.c1 = 2, .c3 = 2.25, .c5 = 3, .c7 = 2.55, .pause = 0.4};

/// The level's references turn together.
void bouncing_turns(LevelDefinition& head, const BouncingTurns& k);

// --- meeting rocks: Level_69, Level_77 -----------------------------------------------------------
// Its objects rock by dir and by a larger multiple of it, each turn starting as the one before
// ends. Its members differ in the objects, the time and the factor.

struct MeetingRocks {
  steps::Seconds a;  // time and wait of every step
  float factor;      // C2 and C4 turn by dir x factor, C7 by dir x -factor
};

void meeting_rocks(LevelDefinition& head, const MeetingRocks& k);

// --- long turns and short backs: Level_104, Level_129 --------------------------------------------
// Long turns of a whole dir, each followed by a short turn of dir / 2.4 back, in a fixed order of
// senses. Members differ in their objects, draw, times and waits.

struct LongTurnsAndShortBacks {
  float low, high;                        // dir when v < 0.5, else
  steps::Seconds long_time, long_wait;    // the odd steps: turn -dir or dir, easeInCubic
  steps::Seconds short_time, short_wait;  // the even steps: turn dir / 2.4 or dir / -2.4, easeOutCubic
};

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void long_turns_and_short_backs(LevelDefinition& head, const LongTurnsAndShortBacks& k);

// --- fourteen signed turns: Level_133, Level_183 -------------------------------------------------
// One object rocks by 108 degrees per step in a fixed pattern of fourteen signed turns; the cycle
// leaves it -432 x dir further on. Its members differ in the wait.

struct FourteenSignedTurns {
  steps::Seconds a = 0.9;  // time of every turn
  steps::Seconds b;        // wait of every step
};

inline const steps::Names fourteen_signed_turns_references = lone_mover;

void fourteen_signed_turns(LevelDefinition& head, const FourteenSignedTurns& k);

// --- flip and kick: Level_16, Level_134, Level_264, Level_292 ------------------------------------
// Objects that turn together make long accelerating turns, each followed at once by a kick against
// it, in fourteen pairs: A, the pair of steps 1-2, and B, its mirror image, as A B A B B A A B A B
// A A B B; the cycle nets 0. Its members differ in the draw, the angles of pair A, the times and
// waits.

struct FlipAndKick {
  float dir_low, dir_high;
  steps::Angle long_turn, kick;  // the pair of steps 1-2 (A)
  steps::Seconds long_time, long_wait;
  steps::Seconds kick_time, kick_wait;
};

inline const steps::Names flip_and_kick_references = flip_and_kick_of_three_references;

void flip_and_kick(LevelDefinition& head, const FlipAndKick& k);

// --- long turns and turns back: Level_137, Level_167, Level_207, Level_258 -----------------------
// One object makes three long turns of nearly one and a half turns, each followed by a short turn
// of 120 back, then the same three the other way; the cycle nets 0. Its members differ in the
// timing fields and in the objects turned together.

struct LongTurnsAndTurnsBack {
  steps::Seconds a, b;  // time and wait of the long turns
  steps::Seconds c, d;  // time and wait of the short turns
};

void long_turns_and_turns_back(LevelDefinition& head, const LongTurnsAndTurnsBack& k);

// --- turns and kicks: Level_18, Level_139, Level_301 ---------------------------------------------
// One object makes long turns of 300 x dir and -240 x dir, each followed by a kick of 120 against
// it; each cycle leaves it 180 x dir further on. Level_18 runs it with times of its own; Level_301
// behaves exactly as Level_139 and passes its constants.

struct TurnsAndKicks {
  steps::Seconds long_time = 1.75, long_wait;  // the turns of 300 x dir
  steps::Seconds back_time = 1.4, back_wait;   // the turns of -240 x dir
  steps::Seconds kick_time, kick_wait;         // the kicks of 120 x dir
};

/// Level_139's own times (all literals in its table).
inline constexpr TurnsAndKicks Level_139_constants{
    .long_wait = 1.85, .back_wait = 1.5, .kick_time = 0.5, .kick_wait = 1.15};

inline const steps::Names turns_and_kicks_references = lone_mover;

void turns_and_kicks(LevelDefinition& head, const TurnsAndKicks& k);

// --- nine-pair swing: Level_32, 144, 146, 162, 185, 225, 268, 274 --------------------------------
// The scheme of Level_144 (nine-pair swing): a short wind-up turn one way, a rest, a long turn the
// other way, a rest; nine pairs: P, the pair of steps 1-2, and Q, its mirror image, as P Q Q P Q Q
// P P Q. Its members differ in the objects, the draw, the angles of pair P, the eases and the
// timing fields.

struct NinePairSwing {
  float dir_low = -1, dir_high = 1;
  steps::Angle wind = steps::dir * 45, long_turn = steps::dir * -180;  // steps 1 and 2 (pair P)
  EaseType wind_ease = EaseType::easeInExpo, long_ease = EaseType::easeOutBounce;
  steps::Seconds a = 0.5, b;  // time and wait of the wind-ups (odd steps)
  steps::Seconds c, d;        // time and wait of the long turns (even steps)
};

void nine_pair_swing(LevelDefinition& head, const NinePairSwing& k);

/// A member's timing fields, as in NinePairSwing.
struct NinePairTimes {
  steps::Seconds a, b, c = 1.3, d;
};
/// Level_144's swing of `object` (Level_268): the draw -1 / 1, a wind-up of 120 x dir and a long
/// turn of -360 x dir, easeInExpo then easeOutSine.
void nine_pair_swing_of_one(LevelDefinition& head, const NinePairTimes& t);
/// Level_146's swing of mover1 and mover2 (Level_185, Level_274): the draw 300 / -300, a wind-up of
/// dir / 3 and a long turn of -dir, easeInExpo then easeOutSine.
void nine_pair_swing_of_two(LevelDefinition& head, const NinePairTimes& t);

// --- spring rocking: Level_154, Level_216 --------------------------------------------------------
// One object rocks through four spring turns that sum to 0; `mover1` is declared and not used. Its
// members differ in the wait of the third step.

struct SpringRocking {
  steps::Seconds third_wait;  // wait of C3, after the turn of -315 x dir
};

/// The one object the routine turns.
inline const steps::Names spring_rocker = {"mover2"};
inline const steps::Names spring_rocking_references = steps::Names{"mover1"} + spring_rocker;

void spring_rocking(LevelDefinition& head, const SpringRocking& k);

// --- rock and swing: Level_168, Level_255 --------------------------------------------------------
// One object rocks by dir and twice a cycle swings 2.166 times as far, every turn as long as its
// step; the cycle nets 0. Its members differ in the step time.

struct RockAndSwing {
  steps::Seconds a;  // time and wait of every step
};

inline const steps::Names rock_and_swing_references = lone_mover1;

void rock_and_swing(LevelDefinition& head, const RockAndSwing& k);

// --- steady turns: Level_172 ---------------------------------------------------------------------
// Objects that turn together make turns of 240 x dir at constant speed in a fixed pattern of
// senses, resting after each; each cycle leaves them -480 x dir further on. Its members differ in
// the objects and the timing fields.

struct SteadyTurns {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

inline const steps::Names steady_turns_references = {"moverMain", "moverBanana"};

/// Declares `moversRoutine`; dir = 1 or -1.
void steady_turns(LevelDefinition& head, const SteadyTurns& k);

// --- spring half turns: Level_177, Level_221 -----------------------------------------------------
// One object turns through eight groups of three spring half turns and a whole turn; each cycle
// nets 2 x dir. Its members differ in the wait of the whole turns.

struct SpringHalfTurns {
  steps::Seconds a = 1.55, b = 1.8;  // time and wait of the half turns
  steps::Seconds c = 1.65, d;        // time and wait of the whole turns
};

inline const steps::Names spring_half_turns_references = lone_mover;

void spring_half_turns(LevelDefinition& head, const SpringHalfTurns& k);

// --- constant-speed turns: Level_206, Level_253, Level_277 ---------------------------------------
// One object turns 240 x dir at constant speed at every step, five times one way and three the
// other in a fixed order; each cycle leaves it a third of a turn on. Its members differ in the two
// timing fields.

struct ConstantSpeedTurns {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

inline const steps::Names constant_speed_turns_references = main_mover;

/// Declares the draw (1 | -1) and `moversRoutine` turning `moverMain`.
void constant_speed_turns(LevelDefinition& head, const ConstantSpeedTurns& k);

// --- thirds together: Level_212, Level_276 -------------------------------------------------------
// `moverBomb` and `moverMain` turn together a third of a turn per step through a nine-step pattern; the
// cycle's turns add up to 120 x dir. Its members differ in `b`.

struct ThirdsTogether {
  steps::Seconds a = 1;  // the time of every turn
  steps::Seconds b;      // the wait of every step
};

inline const steps::Names thirds_together_references = {"moverBomb", "moverMain"};

/// Writes the draw (dir = -1 or 1) and the routine `mainSpeedBoostRoutine` into `head`.
void thirds_together(LevelDefinition& head, const ThirdsTogether& k);

// --- quarter then halves: Level_29, Level_226, Level_296 -----------------------------------------
// The level's references turn together, a quick quarter turn first and then half turns back and
// forth; Level_29 turns two trays with mover1 and mover2.

inline const steps::Names quarter_then_halves_references = two_movers;

/// Writes the draw (dir = 1 or -1) and the routine `rotateRutine`, turning the level's references.
void quarter_then_halves(LevelDefinition& head);

}  // namespace rotors
