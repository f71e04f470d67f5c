#pragma once
// Counter-rotors: objects, or groups, that turn against each other (one with dir, the other with
// -dir), in fixed orders of senses; some nets 0 per cycle, some beside a bomb slider. Each shape
// below is a step-table function with the constants its members set and, where its members share
// one, its reference list. The counter-rotors with a shape of one member keep their tables in
// their own files.

#include <string>
#include <utility>
#include <vector>

#include "levels/level_script.h"

namespace counter_rotors {

/// The two objects that most counter-rotor levels turn against each other.
inline const steps::Names two_movers = {"mover1", "mover2"};
inline const steps::Names three_movers = {"mover1", "mover2", "mover3"};
/// A bar, and the pair that turns against it.
inline const steps::Names bar_and_pair = {"mover1", "mover2_1", "mover2_2"};
/// The green, the blue and the inner bar or ring.
inline const steps::Names green_blue_inner = {"moverGr", "moverBl", "moverIn"};

// --- alternate rocking: Level_56, Level_99 -------------------------------------------------------
// Five objects rock in alternation, the odd-numbered against the even-numbered, by dir = -51 or 51;
// the timing fields a and b set the beat.

struct AlternateRocking {
  steps::Seconds a;  // the time of every swing (a / 1.25 in the opening)
  steps::Seconds b;  // the wait of every swing (b / 1.25 in the opening)
};

inline const steps::Names alternate_rocking_references = {"mover1", "mover2", "mover3", "mover4", "mover5"};

/// Writes the head and tables of the scheme into `head` (objects mover1 .. mover5).
void alternate_rocking(LevelDefinition& head, const AlternateRocking& k);

// --- spring turns with and against: Level_58, Level_229, Level_291 -------------------------------
// Objects turn three quarters (3 x dir) and halves (2 x dir) of a turn with spring in a fixed order
// of senses, some with the first object and the others against it; the cycle nets 0. Its members
// differ in the objects and the times.

struct SpringTurnsWithAndAgainst {
  const char* routine = "mover1Routine";
  std::vector<float> signs = {1, -1};     // one per reference, in order: 1 with mover1, -1 against it
  steps::Seconds long_time, long_wait;    // the turns of 3 x dir
  steps::Seconds short_time, short_wait;  // the turns of 2 x dir
};

/// The pair every member turns; Level_291 adds a bomb.
inline const steps::Names spring_turns_pair = two_movers;

/// Declares the draw (-90 | 90) and the routine, turning the level's references.
void spring_turns_with_and_against(LevelDefinition& head, const SpringTurnsWithAndAgainst& k);

// --- long and spring turns: Level_67, Level_219 --------------------------------------------------
// A long turn in which the bomb turns further, two spring turns and a pause, six times with the
// signs of the table.

inline const steps::Names long_and_spring_turns_references = {"mover", "moverBomb"};

/// Writes the head (dir = -1 or 1) and the routine `rotateRutine` into `head`.
void long_and_spring_turns(LevelDefinition& head);

// --- opposite runs: Level_73, Level_101 ----------------------------------------------------------
// In every step mover1 turns by dir or -dir and mover2 by the opposite angle, the sign changing in
// runs of one to three steps. Members differ in the draw, the times and the ease.

struct OppositeRuns {
  float low, high;      // dir when v < 0.5, else
  steps::Seconds a, b;  // every turn's time, every step's wait
  EaseType ease;
};

inline const steps::Names opposite_runs_references = two_movers;

/// Writes the head and tables of the scheme (routine `rotateRutine`) into `head`.
void opposite_runs(LevelDefinition& head, const OppositeRuns& k);

// --- opposite pair: Level_80, Level_98, Level_115 ------------------------------------------------
// A pair turns by opposite turns of dir (= -450 or 450) and dir / 1.25, in a fixed order; the
// times, waits and ease are the scheme's constants.

struct OppositePair {
  steps::Seconds long_time, long_wait;    // the steps that turn by dir (C1, C3, C4)
  steps::Seconds short_time, short_wait;  // the steps that turn by dir / 1.25 (C2, C5, C6)
  EaseType ease;                          // of every tween
};

inline const steps::Names opposite_pair_references = two_movers;

/// Writes the head and tables of the scheme into `head` (objects mover1, mover2).
void opposite_pair(LevelDefinition& head, const OppositePair& k);

// --- pair and single: Level_138, Level_164 -------------------------------------------------------
// Two objects turn quarter turns against each other in the same steps, a third turns quarter turns
// alone in the others; all three net 0 per cycle. Its members differ in the two timing fields.

struct PairAndSingle {
  steps::Seconds a;  // time of every turn
  steps::Seconds b;  // wait of every step
};

inline const steps::Names pair_and_single_references = three_movers;

void pair_and_single(LevelDefinition& head, const PairAndSingle& k);

// --- three rings: Level_141, Level_244 -----------------------------------------------------------
// Three rings, `moverGr` and `moverIn` turning one way and `moverBl` the other in every step:
// half-turn spring steps between four long spins in which `moverIn` spins further; each cycle
// leaves `moverIn` a third of a turn on. Its members differ in the timing fields.

struct ThreeRings {
  steps::Seconds a, b;         // time and wait of the spring steps
  steps::Seconds c = 2.75, d;  // time and wait of the long spins
};

inline const steps::Names three_rings_references = green_blue_inner;

void three_rings(LevelDefinition& head, const ThreeRings& k);

// --- swings: Level_145 ---------------------------------------------------------------------------
// The turning cycle of Level_145: two objects, or two groups, swing against each other through 28
// steps, a swing of 155 x dir and a counter-swing of 90 x dir, every turn as long as its step; the
// cycle nets 0. Level_178 and its family run it beside a bomb slider, on other objects.

struct Swings {
  steps::Names first;   // turned as mover1 of Level_145
  steps::Names second;  // turned as mover2, against the first
  steps::Seconds a;     // time and wait of the swings of 155
  steps::Seconds b;     // time and wait of the counter-swings of 90
};

/// Declares the routine `rotateRutine` of 28 steps.
void swings(LevelDefinition& head, const Swings& k);

// --- trio: Level_175, Level_262 ------------------------------------------------------------------
// A trio, `mover1` turning against `mover2_1` and `mover2_2`, through three back-and-forth pairs
// and a long spin, a pause, then the same with every angle negated; every turn as long as its step.
// Its members differ in the first step of each pair, the turns of `mover2_2` and the pause.

struct Trio {
  float dir_low, dir_high;
  steps::Seconds out_time;  // time and wait of C1, C3, C5 (and C9, C11, C13)
  steps::Angle out_2_2;     // mover2_2 in C1, C3, C5
  steps::Angle back_2_2;    // mover2_2 in C2, C4, C6
  steps::Seconds pause;     // C8 and C16
};

/// The reference fields of the trio, in declaration order (Level_262 adds its bomb).
inline const steps::Names trio_references = bar_and_pair;
/// Where Level_262's bomb bobs between, under the trio.
inline constexpr steps::Point Level_262_bomb_low{0, -0.35}, Level_262_bomb_high{0, 0};

void trio(LevelDefinition& head, const Trio& k);

// --- swings and bomb slider: Level_178, Level_300 ------------------------------------------------
// A bomb slider shuttles between (-1.35, -1.1) and (1.35, -1.1) in lock-step with the turning cycle
// of Level_145, one bomb step to each swing and counter-swing. Its members differ in the turned
// objects, the timing fields and the bomb's ease.

struct SwingsAndBombSlider {
  Swings turning;
  EaseType bomb_ease;
};

/// The bomb slider, and the ends of its line.
inline const steps::Names bomb_slider = {"mover4"};
inline constexpr steps::Point bomb_slider_left{-1.35, -1.1}, bomb_slider_right{1.35, -1.1};
/// Level_300's two pairs, each turned as one of Level_145's two.
inline const steps::Names left_swing_pair = {"mover1S", "mover1P"}, right_swing_pair = {"mover2S", "mover2P"};

/// Declares `moverBombRoutine` (moving the bomb slider) and then `rotateRutine`; dir = -1 or 1.
void swings_and_bomb_slider(LevelDefinition& head, const SwingsAndBombSlider& k);

// --- half and three-quarter turns: Level_180, Level_233 ------------------------------------------
// Two objects turn against each other by half turns and three-quarter turns with spring, in six
// blocks of four steps; the cycle nets 0. Its members differ in the timing fields.

struct HalfAndThreeQuarterTurns {
  steps::Seconds a = 1.8, b;  // time and wait of the half turns
  steps::Seconds c = 2.7, d;  // time and wait of the three-quarter turns
};

inline const steps::Names half_and_three_quarter_turns_references = two_movers;

void half_and_three_quarter_turns(LevelDefinition& head, const HalfAndThreeQuarterTurns& k);

// --- five bars: Level_248, Level_281 -------------------------------------------------------------
// Five bars, the odd ones against the even ones, swing between +0.5 x dir and -0.5 x dir on a
// two-step beat after an opening half swing; the cycle nets 0. Its members differ in the two timing
// fields.

struct FiveBars {
  steps::Seconds a;  // time of every swing (the opening one a / 1.25)
  steps::Seconds b;  // wait of every step (the opening one b / 1.25)
};

inline const steps::Names five_bars_references = {"mover1", "mover2", "mover3", "mover4", "mover5"};

/// Declares the draw (-51 | 51) and `moveBombRutine`.
void five_bars(LevelDefinition& head, const FiveBars& k);

}  // namespace counter_rotors
