// Level 130 (corner walkers): the scheme of Level 74, a little faster and with a longer wait; the
// centre turns by -1080 over the cycle.
#include "levels/101-200/Level_130.h"

#include "levels/101-200/corner_squares.h"

using namespace steps;
using namespace corners;
using enum EaseType;

void scheme_of_Level_74(LevelDefinition& head, const Level_74_Scheme& k) {
  const Seconds a = k.a, b = k.b;
  const Steps centre = {
      {"C1 x4",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
      {"C5 x2",  {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
      {"C7 x4",  {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
      {"C11",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
      {"C12",    {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
      {"C13",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
      {"C14 x2", {turn("mover1", -180, a, 0, easeInOutQuart)}, b},
      {"C16",    {turn("mover1", 180, a, 0, easeInOutQuart)}, b},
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
      {"C13", {move_to("mover2", SW, a, 0, easeInOutQuart)}, b},
      {"C14", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
      {"C15", {move_to("mover2", NE, a, 0, easeInOutQuart)}, b},
      {"C16", {move_to("mover2", NW, a, 0, easeInOutQuart)}, b},
  };
  // The corners of the outer walk mirrored across the line through NW and SE, on the inner square.
  const Steps inner = {
      {"C1",  {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
      {"C2",  {move_to("mover6", se, a, 0, easeInOutQuart)}, b},
      {"C3",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C4",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
      {"C5",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C6",  {move_to("mover6", se, a, 0, easeInOutQuart)}, b},
      {"C7",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C8",  {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
      {"C9",  {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C10", {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
      {"C11", {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C12", {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
      {"C13", {move_to("mover6", ne, a, 0, easeInOutQuart)}, b},
      {"C14", {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
      {"C15", {move_to("mover6", sw, a, 0, easeInOutQuart)}, b},
      {"C16", {move_to("mover6", nw, a, 0, easeInOutQuart)}, b},
  };
  nine_walkers(head, 16, centre, outer, inner);
}

class Level_130 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_130() { scheme_of_Level_74(define(130), {.a = a, .b = b}); }

 private:
  Seconds a = 0.85, b = 1.25;
};

LEVEL_SCRIPT(Level_130)
