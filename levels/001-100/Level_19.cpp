// Level 19 (corner walkers): four walkers step one corner on in every step while turning by 240 or
// 180; each turns by 2520 (seven whole turns) per cycle.
#include "levels/001-100/Level_19.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_19(LevelDefinition& head, const Level_19_Scheme& k) {
  const Point NE{1.4, 3}, SE{1.4, 0.2}, SW{-1.4, 0.2}, NW{-1.4, 3};
  const Names walkers = {"mover1", "mover2", "mover3", "mover4"};
  const Names outer = {"mover1", "mover4"}, inner = {"mover2", "mover3"};
  head.routine("moverRutine").cycle(12, {
      {"C1",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C2",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C3",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C4",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C5",  {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C6",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C7",  {move_to(walkers, {SW, NW, SE, NE}, k.a, 0, easeOutSine)}, k.b},
      {"C8",  {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C9",  {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C10", {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
      {"C11", {move_to(walkers, {NE, SE, NW, SW}, k.a, 0, easeOutSine)}, k.b},
      {"C12", {move_to(walkers, {NW, NE, SW, SE}, k.a, 0, easeOutSine)}, k.b},
  });
  head.routine("rotateRutine").cycle(12, {
      {"C1 x4", {turn(outer, 240, k.a, 0, spring), turn(inner, 180, k.a, 0, spring)}, k.b},
      {"C5 x2", {turn(outer, 180, k.a, 0, spring), turn(inner, 240, k.a, 0, spring)}, k.b},
      {"C7 x2", {turn(outer, 240, k.a, 0, spring), turn(inner, 180, k.a, 0, spring)}, k.b},
      {"C9 x4", {turn(outer, 180, k.a, 0, spring), turn(inner, 240, k.a, 0, spring)}, k.b},
  });
}

class Level_19 : public LevelScript {
 public:
  Level_19() { scheme_of_Level_19(define(19, references_of_Level_19), {.a = a, .b = b}); }

 private:
  Seconds a = 1.25, b = 2.05;
};

LEVEL_SCRIPT(Level_19)
