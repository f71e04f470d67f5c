// Level 37 (corner walkers): a turning centre and four walkers; the centre's turns add up to 0 per
// cycle.
#include "levels/001-100/Level_37.h"

using namespace steps;
using enum EaseType;

void scheme_of_Level_37(LevelDefinition& head, const Level_37_Scheme& k) {
  const Point NE = k.NE, SE = k.SE, SW = k.SW, NW = k.NW;
  const Names walkers = {"mover2", "mover3", "mover4", "mover5"};
  head.routine("mover1Routine").cycle(16, {
      {"C1 x4",  {turn("mover1", -135, k.a, 0, easeInOutExpo)}, k.b},
      {"C5 x4",  {turn("mover1", 135, k.a, 0, easeInOutExpo)}, k.b},
      {"C9 x2",  {turn("mover1", -135, k.a, 0, easeInOutExpo)}, k.b},
      {"C11 x2", {turn("mover1", 135, k.a, 0, easeInOutExpo)}, k.b},
      {"C13",    {turn("mover1", -135, k.a, 0, easeInOutExpo)}, k.b},
      {"C14",    {turn("mover1", 135, k.a, 0, easeInOutExpo)}, k.b},
      {"C15",    {turn("mover1", -135, k.a, 0, easeInOutExpo)}, k.b},
      {"C16",    {turn("mover1", 135, k.a, 0, easeInOutExpo)}, k.b},
  });
  head.routine("mover2Routine").cycle(16, {
      {"C1",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C2",  {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C3",  {move_to(walkers, {SW, NW, NE, SE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C4",  {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C5",  {move_to(walkers, {k.c5_mover2, NW, NE, SE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C6",  {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C7",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C8",  {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C9",  {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C10", {move_to(walkers, {SE, SW, NW, NE}, k.a, 0, easeInOutExpo)}, k.b},
      {"C11", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C12", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C13", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C14", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C15", {move_to(walkers, {NE, SE, SW, NW}, k.a, 0, easeInOutExpo)}, k.b},
      {"C16", {move_to(walkers, {NW, NE, SE, SW}, k.a, 0, easeInOutExpo)}, k.b},
  });
}

class Level_37 : public LevelScript {
 public:
  Level_37() {
    scheme_of_Level_37(define(37, references_of_Level_37), {.a = a, .b = b, .NE = {1.85, 3.7}, .SE = {1.85, 0}, .SW = {-1.85, 0},
                                    .NW = {-1.85, 3.7}, .c5_mover2 = {-1.85, -0.0}});
  }

 private:
  Seconds a = 1, b = 1.4;
};

LEVEL_SCRIPT(Level_37)
