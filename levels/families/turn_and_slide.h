#pragma once
// Turn and slide: objects that slide from side to side on their rows and turn as they go (or a
// spinner whose companions spring apart and back). Each shape below is a step-table function with
// the constants its members set and, where its members share one, its reference list. Level_30
// and Level_235 have shapes of their own, in their own files.

#include <array>

#include "levels/level_script.h"

namespace turn_and_slide {

/// Three objects on the rows y = 3.2, 1.45 and -0.3, mover1 on top, sliding between x = -1.5 and
/// 1.5, the middle one against the outer two.
inline const steps::Names three_rows = {"mover1", "mover2", "mover3"};
/// Where a slide leaves the rows: the outer ones on the right and the middle one on the left, and
/// the other way about, where every cycle leaves them.
inline const steps::Layout rows_outer_right = {{1.5, 3.2}, {-1.5, 1.45}, {1.5, -0.3}};
inline const steps::Layout rows_outer_left = {{-1.5, 3.2}, {1.5, 1.45}, {-1.5, -0.3}};

// --- outer and middle rows: Level_27, Level_66, Level_87 -----------------------------------------
// Three objects at three heights slide from side to side and turn, the outer two one way and the
// middle one the other. Its members differ only in the times.

struct OuterAndMiddleRows {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of both routines
};

inline const steps::Names outer_and_middle_rows_references = three_rows;

void outer_and_middle_rows(LevelDefinition& head, const OuterAndMiddleRows& k);

// --- rows slide and spin: Level_116, Level_192 ---------------------------------------------------
// Three objects slide between x = 1.5 and -1.5 at their heights and turn by 300 in the same steps.
// Members differ in the wait.

struct RowsSlideAndSpin {
  steps::Seconds a = 0.85, b;  // every tween's time, every step's wait
};

inline const steps::Names rows_slide_and_spin_references = three_rows;

/// Writes the tables of the scheme (routines `moveRutine`, `rotateRutine`; no draw) into `head`.
void rows_slide_and_spin(LevelDefinition& head, const RowsSlideAndSpin& k);

// --- crossing rows: Level_159 --------------------------------------------------------------------
// Three objects slide between x = -1.5 and x = 1.5 on three rows, the middle one against the outer
// two, and spin 300 at every slide, the sense flipping every second slide. Its members add routines
// of their own beside these two and differ in the timing fields.

struct CrossingRows {
  steps::Seconds a;  // time of every slide and spin
  steps::Seconds b;  // wait of every step of both routines
};

/// Declares `moveRutine` and `rotateRutine` (no draw).
void crossing_rows(LevelDefinition& head, const CrossingRows& k);

// --- spinner and companions: Level_174, Level_214, Level_289 -------------------------------------
// A spinner turns through six spins and a closing quarter turn that sum to 0; between two spins its
// two companions spring apart on the vertical through x = 0 and back together at (0, 1.5), changing
// places after three spins. Its members differ in the spins' times and waits and in the wait after
// the companions close.

struct SpinnerAndCompanions {
  // Time and wait of the spins -405, 450, -495, 585 (twice), -630 and -90, all times dir.
  std::array<steps::Seconds, 6> spin_time;
  std::array<steps::Seconds, 6> spin_wait;
  steps::Seconds a = 0.4;   // time of every companion move
  steps::Seconds b = 0.45;  // wait after the companions part
  steps::Seconds c;         // wait after they close
};

/// Where the companions part to (the upper one first) and where they meet again, at the spinner's
/// centre, where the templates start them.
inline constexpr steps::Point companion_up{0, 2.2}, companion_down{0, 0.8}, companions_meet{0, 1.5};

/// Level_174's own numbers (its spin times and waits are literals); Level_214 behaves exactly as it.
inline constexpr SpinnerAndCompanions Level_174_constants{
    .spin_time = {3.4, 3.8, 4.15, 4.875, 5.2, 1.15},
    .spin_wait = {3.5, 3.9, 4.25, 4.975, 5.3, 1.25},
    .c = 0.85};

/// The spinner, and its companions in the order they part (the upper one first).
inline const steps::Names main_spinner = {"moverMain"}, companions = {"mover1", "mover2"};
inline const steps::Names spinner_and_companions_references = main_spinner + companions;

void spinner_and_companions(LevelDefinition& head, const SpinnerAndCompanions& k);

// --- crossing rows and bomb walkers: Level_227, Level_297 ----------------------------------------
// Three sliders cross between x = -1.5 and 1.5 on three rows, spinning 300 at every slide, while
// two bombs walk the side columns through the places the sliders leave free; three routines in
// lock-step. Its members differ in the two timing fields.

struct CrossingRowsAndBombWalkers {
  steps::Seconds a;  // time of every move and turn
  steps::Seconds b;  // wait of every step of the three routines
};

/// The bombs that walk the left and the right column, and where each step of `bombRutine` leaves
/// them; the last is where every cycle leaves them.
inline const steps::Names bomb_walkers = {"moverBomb_1", "moverBomb_2"};
inline const std::array<steps::Layout, 4> bomb_walk = {{
    {{-1.5, 3.2}, {1.5, 1.45}},
    {{-1.5, 1.45}, {1.5, -0.3}},
    {{-1.5, -0.3}, {1.5, 1.45}},
    {{-1.5, 1.45}, {1.5, 3.2}},
}};

inline const steps::Names crossing_rows_and_bomb_walkers_references = three_rows + bomb_walkers;

/// Declares `moveRutine`, `rotateRutine` and `bombRutine`; no start draw.
void crossing_rows_and_bomb_walkers(LevelDefinition& head, const CrossingRowsAndBombWalkers& k);

// --- Level_235 (a shape of its own): where its crown bobs and its bombs spread and close.
inline constexpr steps::Point Level_235_crown_low{0, 0.55}, Level_235_crown_high{0, 0.8};
inline const steps::Layout Level_235_bombs_spread = {{1.25, -0.55}, {-1.25, -0.55}};
inline const steps::Layout Level_235_bombs_closed = {{0, -0.55}, {0, -0.55}};

}  // namespace turn_and_slide
