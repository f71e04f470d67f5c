#pragma once
// Layout morph: a group of objects jumps, all in the same frame, from one layout (a set of world
// positions, one per object) to another, while one or two hubs turn between the jumps or during
// them. The shapes of the family, each a step-table function with the constants its members set,
// its reference list and its layouts (which the level templates may use as well):
//
//   square_hops        four objects hop between a tilted square about (0, 1.65) and its mirror
//                      images while the hubs rock by 120 (Level_6, 57, 111, 203, 249, 284)
//   octagon_swaps      eight objects leave their start positions for an octagon about (0, 1.8) or
//                      its opposite points while the hub swings (Level_7, 90, 126)
//   pull_in_spring_out four bombs pull in to an inner square and spring out to the corners while
//                      the plum turns (Level_9, 189)
//   ring_trade         blackberries and plums trade a small and a large ring while their two hubs
//                      make full turns in opposite senses (Level_40, 79, 125, 157, 201, 260, 293)
//   cross_jumps        bombs jump between a rectangle's corners and a small cross, fruits between
//                      an inner and an outer cross; a flag picks one of two cycles (Level_15, 236)

#include "levels/level_script.h"

namespace layout_morph {

// --- square hops -------------------------------------------------------------------------------

/// The tilted square of mover1 .. mover4 about (0, 1.65), and its mirror image about x = 0; the
/// mirror about y = 1.65 is the first read backwards. The stored values keep their last digits.
inline const steps::Layout square = {
    {0.3187556, 2.721632}, {-1.071632, 1.968756}, {1.071632, 1.331244}, {-0.3187556, 0.5783681}};
inline const steps::Layout square_mirrored = {
    {-0.3187556, 2.721632}, {1.071632, 1.968756}, {-1.071632, 1.331244}, {0.3187556, 0.5783681}};
/// Where the top-bottom block leaves mover1 .. mover4: the mirror image read backwards.
inline const steps::Layout square_top_bottom = {square_mirrored.rbegin(), square_mirrored.rend()};

/// The four that hop, in the order of the layouts.
inline const steps::Names square_hoppers = {"mover1", "mover2", "mover3", "mover4"};

/// The hubs that rock with every hop: `mover` alone, or `mover` with the plum hub, which also
/// turns in the pull in, spring out and the ring trade.
inline const steps::Names one_hub = {"mover"};
inline const steps::Names plum_hub = {"moverPlum"};
inline const steps::Names two_hubs = one_hub + plum_hub;
/// The bar below them that makes the half turns (steps 5 and 10) and the closing swing.
inline const steps::Names square_hops_bar = {"mover5"};

/// The hubs' turns and the closing of a member.
struct SquareHopTurns {
  float top_bottom_hub_turn;      // the hubs' turn in steps 6 and 8 (its negative in 7 and 9)
  steps::Seconds half_turn_time;  // steps 5 and 10: the hubs -120 and mover5 180
  steps::Seconds half_turn_wait;
  bool closing;  // steps 1-10 twice, a swing and a pause (23 steps); else 1-10
  steps::Seconds swing_time = 0, swing_wait = 0, pause = 0;  // steps 21-23, when closing
};
/// The turns and closing that Level_6, 57 and 203 share.
inline constexpr SquareHopTurns closing_square_hop_turns{
    .top_bottom_hub_turn = 120,
    .half_turn_time = 1.1,
    .half_turn_wait = 1.15,
    .closing = true,
    .swing_time = 1.9,
    .swing_wait = 1.95,
    .pause = 0.3};

struct SquareHops {
  steps::Seconds a, b;          // time and wait of a hop
  bool top_bottom_from_mover4;  // the top-bottom block names the objects from mover4 up
  SquareHopTurns turns;
};

/// The reference fields of a member: its hubs (one_hub or two_hubs), the hoppers, then the bar.
steps::Names square_hops_references(const steps::Names& hubs);
/// The routine `moveRutine`; no draw. Steps 1-4 hop to the square and its mirror image about
/// x = 0, steps 6-9 to the square and its mirror about y = 1.65, with the hubs rocking by 120
/// (top_bottom_hub_turn in 6-9); steps 5 and 10 turn the hubs a further -120 and mover5 by 180.
void square_hops(LevelDefinition& head, const SquareHops& k);

// --- octagon swaps -----------------------------------------------------------------------------

/// The octagon about (0, 1.8) of radius 1.4, mover1's point 22.5 degrees above +x and the others
/// following clockwise, and the diametrically opposite points. The stored values keep their
/// last-digit differences.
// clang-format off
inline const steps::Layout octagon = {
    {1.293431, 2.335757},   {1.293431, 1.264243},   {0.5357569, 0.5065688}, {-0.5357568, 0.5065682},
    {-1.293431, 1.264243},  {-1.293431, 2.335757},  {-0.5357568, 3.093431}, {0.5357568, 3.093431},
};
inline const steps::Layout octagon_opposite = {
    {-1.293431, 1.264243},  {-1.293431, 2.335757},  {-0.5357568, 3.093431}, {0.5357568, 3.093431},
    {1.293431, 2.335757},   {1.293431, 1.264243},   {0.5357569, 0.5065688}, {-0.5357568, 0.5065682},
};
// clang-format on
/// The eight that swap, in the order of the layouts; their start positions are recorded.
inline const steps::Names octagon_eight = {
    "mover1", "mover2", "mover3", "mover4", "mover5", "mover6", "mover7", "mover8"};
/// The hub mover0, then the eight.
inline const steps::Names octagon_hub = {"mover0"};
inline const steps::Names octagon_swaps_references = octagon_hub + octagon_eight;

struct OctagonSwaps {
  float swing;            // the hub's turn out and back in each block
  steps::Seconds time_a;  // the jumps: time and wait
  steps::Seconds time_b;  // the swings: time and wait
  steps::Seconds pause;   // a pause closing each block; 0: none
};

/// The routine `rotateRutine`, with start positions recorded; no draw. Block X jumps to the
/// octagon, swings the hub by -swing and back and returns the eight to their start positions;
/// block Y does the same through the opposite points, swinging the other way. The blocks run
/// X, Y, X, Y, Y, X, X, Y.
void octagon_swaps(LevelDefinition& head, const OctagonSwaps& k);

// --- pull in, spring out -----------------------------------------------------------------------

inline const steps::Layout bombs_pulled_in = {{-1.45, 3.2}, {1.45, 3.2}, {1.45, 0.3}, {-1.45, 0.3}};
inline const steps::Layout bombs_sprung_out = {{-1.85, 3.6}, {1.85, 3.6}, {1.85, -0.1}, {-1.85, -0.1}};
inline const steps::Names pull_in_spring_out_bombs = {"moverBomb1", "moverBomb2", "moverBomb3", "moverBomb4"};
inline const steps::Names pull_in_spring_out_references = plum_hub + pull_in_spring_out_bombs;

struct PullInSpringOut {
  steps::Seconds d = 0.45;   // time of the jumps out
  steps::Seconds out_delay;  // their delay
};

/// The routine `moveBombRutine`, dir = -1 or 1: after an opening quarter turn of the plum the bombs
/// pull in and spring out twice; each time they spring out the plum makes three quarters of a
/// turn (-dir, then dir), starting half a second in.
void pull_in_spring_out(LevelDefinition& head, const PullInSpringOut& k);

// --- ring trade --------------------------------------------------------------------------------

/// Where the blackberries of most members stand in layouts 1 and 2 (a diamond and a wider one
/// about (0, 1.8)); Level_79 has them shifted.
inline const steps::Layout blackberries_small = {{0, 2.75}, {0.95, 1.8}, {0, 0.8}, {-0.95, 1.8}};
inline const steps::Layout blackberries_large = {{0, 3.65}, {1.85, 1.8}, {0, -0.05}, {-1.85, 1.8}};
inline const steps::Layout blackberries_shifted_small = {
    {0.07, 2.81}, {1.02, 1.86}, {0.07, 0.91}, {-0.88, 1.86}};
inline const steps::Layout blackberries_shifted_large = {
    {0.07, 3.71}, {1.92, 1.86}, {0.07, 0.01}, {-1.78, 1.86}};
/// Where the plums stand in layouts 1 and 2, in every member.
inline const steps::Layout plums_large = {{1.1, 2.95}, {1.1, 0.65}, {-1.1, 0.65}, {-1.1, 2.95}};
inline const steps::Layout plums_small = {{0.5, 2.3}, {0.5, 1.3}, {-0.5, 1.3}, {-0.5, 2.3}};
/// The two groups of four, in the order of the layouts, and their hubs.
inline const steps::Names blackberries = {
    "moverBlackberry1", "moverBlackberry2", "moverBlackberry3", "moverBlackberry4"};
inline const steps::Names plums = {"moverPlum1", "moverPlum2", "moverPlum3", "moverPlum4"};
inline const steps::Names blackberry_hub = {"moverBlackberry"};
inline const steps::Names ring_trade_references = blackberry_hub + blackberries + plum_hub + plums;

struct RingTrade {
  steps::Seconds a, b;                     // time and wait of the moves
  steps::Seconds c, d;                     // time and wait of the turns
  steps::Layout blackberry1, blackberry2;  // layouts 1 and 2 of moverBlackberry1 .. moverBlackberry4
};

/// Level_201's constants, which Level_260 shares.
inline const RingTrade Level_201_constants = {
    .a = 0.4,
    .b = 0.475,
    .c = 2,
    .d = 2.2,
    .blackberry1 = blackberries_small,
    .blackberry2 = blackberries_large};

/// The routine `moverAllRoutine`, dir = -360 or 360: the eight move to layout 1 (blackberry1 and
/// plums_large) or layout 2 (blackberry2 and plums_small), and between the moves the hubs turn by
/// dir and -dir, then back, in the order +, -, -, +.
void ring_trade(LevelDefinition& head, const RingTrade& k);

// --- cross jumps --------------------------------------------------------------------------------

/// The bombs' two patterns of a rectangle's corners (in the order moverBombX1_1, X1_2, X2_1, X2_2)
/// and their small cross about (0, 1.775).
inline const steps::Layout rectangle_a = {{-1.85, 3.6}, {1.85, -0.1}, {1.85, 3.6}, {-1.85, -0.1}};
inline const steps::Layout rectangle_b = {{-1.85, -0.1}, {1.85, 3.6}, {-1.85, 3.6}, {1.85, -0.1}};
inline const steps::Layout bombs_cross = {{-0.9, 1.775}, {0.9, 1.775}, {0, 2.675}, {0, 0.875}};
/// The fruits' inner cross and their three outer ones (moverFruit1_1, 1_2, 2_1, 2_2).
inline const steps::Layout fruits_inner_cross = {{-1.125, 1.775}, {1.125, 1.775}, {0, 2.9}, {0, 0.65}};
inline const steps::Layout fruits_outer_cross = {{-1.85, 1.775}, {1.85, 1.775}, {0, 3.65}, {0, -0.05}};
inline const steps::Layout fruits_wide_cross = {{-1.875, 1.775}, {1.875, 1.775}, {0, 3.65}, {0, -0.05}};
inline const steps::Layout fruits_low_cross = {{-1.825, 1.775}, {1.825, 1.775}, {0, 3.6}, {0, -0.05}};
/// The fruits and the bombs that jump, in the order of their layouts; the hub moverFruitMain.
inline const steps::Names cross_fruits = {"moverFruit1_1", "moverFruit1_2", "moverFruit2_1", "moverFruit2_2"};
inline const steps::Names cross_bombs = {"moverBombX1_1", "moverBombX1_2", "moverBombX2_1", "moverBombX2_2"};
inline const steps::Names fruit_hub = {"moverFruitMain"};
inline const steps::Names cross_jumps_references = fruit_hub + cross_fruits + cross_bombs;

struct CrossJumps {
  steps::Seconds hub_time, hub_wait;  // the hub's full turns
  steps::Layout first_outer;          // the fruits' outer cross in step 3 of the flag's true cycle
};

/// The routine `moverBombRoutine` with a flag draw. Each jump moves the bombs and the fruits and
/// rocks the fruits by 65 (0.5 s, wait 0.55); between the jumps the hub moverFruitMain makes a full
/// turn. True: rectangle a, inner, hub +360, cross and first_outer; rectangle b, inner, hub -360,
/// cross and the low cross. False: rectangle b, inner, hub -360, cross and the wide cross;
/// rectangle a, inner, hub +360, cross and the low cross.
void cross_jumps(LevelDefinition& head, const CrossJumps& k);

}  // namespace layout_morph
