// Level 107 (corner walkers): a centre turns by half turns while four walkers step round the outer
// square and four round the inner square the other way, nine routines in lock-step; the centre turns
// by -720 over the cycle.
#include "levels/101-200/corner_squares.h"

using namespace steps;
using namespace corners;
using enum EaseType;

class Level_107 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_107() {
    LevelDefinition& head = define(107);
    const Steps centre = {
        {"C1 x4",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C5 x2",  {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C7 x2",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C9",     {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C10",    {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C11",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
        {"C12 x2", {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
        {"C14",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
    };
    const Steps outer = {
        {"C1",  {move_to("mover2", NE, a, 0, easeInOutQuart)}, b},
        {"C2",  {move_to("mover2", SE, a, 0, easeInOutQuart)}, b},
        {"C3",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C4",  {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C5",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C6",  {move_to("mover2", SE, a, 0, easeInOutQuart)}, b},
        {"C7",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C8",  {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C9",  {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C10", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C11", {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
        {"C12", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
        {"C13", {move_to("mover2", NE, a, 0, easeInOutQuart)}, b},
        {"C14", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
    };
    const Steps inner = {
        {"C1",  {move_to("mover6", se, a, 0, easeInOutQuart)}, b},
        {"C2",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
        {"C3",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
        {"C4",  {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
        {"C5",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
        {"C6",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
        {"C7",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
        {"C8",  {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
        {"C9",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
        {"C10", {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
        {"C11", {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
        {"C12", {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
        {"C13", {move_to("mover6", se, a, 0, easeInOutQuart)}, b},
        {"C14", {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
    };
    // mover3 to mover5 and mover7 to mover9 stand one, two and three corners on from mover2 and
    // mover6 in every step.
    nine_walkers(head, 14, centre, outer, inner);
  }

 private:
  Seconds a = 0.85, b = 1.2;
};

LEVEL_SCRIPT(Level_107)
