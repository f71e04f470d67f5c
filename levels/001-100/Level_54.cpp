// Level 54 (corner walkers): four walkers step round a diamond, all turning by 270 or -270 in every
// step; the start draw picks one of two mirror-image pairs of routines.
#include "levels/001-100/Level_54.h"

using namespace steps;
using enum EaseType;
using Side = RoutineTable::Side;

void scheme_of_Level_54(LevelDefinition& head, const Level_54_Scheme& k) {
  head.draw_pair();
  const Point E{1.9, 1.6}, S{0, -0.3}, W{-1.9, 1.6}, N{0, 3.5};
  const Names walkers = {"mover1", "mover2", "mover3", "mover4"};
  const Steps rotator = {
      {"C1 x4", {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C5 x2", {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C7 x6", {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
      {"C13",   {turn(walkers, -270, k.a, 0, easeInOutSine)}, k.b},
      {"C14",   {turn(walkers, 270, k.a, 0, easeInOutSine)}, k.b},
  };
  head.routine("rotatorRoutine", Side::if_true).cycle(14, rotator);
  head.routine("moverRoutine", Side::if_true).cycle(14, {
      {"C1",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C2",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C3",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C4",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C5",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C6",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C7",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C8",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C9",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C10", {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C11", {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C12", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C13", {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C14", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
  });
  head.routine("rotator_False_Routine", Side::if_false).cycle(14, negated(rotator));
  head.routine("mover_False_Routine", Side::if_false).cycle(14, {
      {"C1",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C2",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C3",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C4",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C5",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C6",  {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C7",  {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C8",  {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C9",  {move_to(walkers, {W, N, E, S}, k.a, 0, easeInOutSine)}, k.b},
      {"C10", {move_to(walkers, {S, W, N, E}, k.a, 0, easeInOutSine)}, k.b},
      {"C11", {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C12", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
      {"C13", {move_to(walkers, {E, S, W, N}, k.a, 0, easeInOutSine)}, k.b},
      {"C14", {move_to(walkers, {N, E, S, W}, k.a, 0, easeInOutSine)}, k.b},
  });
}

class Level_54 : public LevelScript {
 public:
  Level_54() { scheme_of_Level_54(define(54, references_of_Level_54), {.a = a, .b = b}); }

 private:
  Seconds a = 1.25, b = 1.8;
};

LEVEL_SCRIPT(Level_54)
