// Level 74 (corner walkers): a centre turns by -180 or 180 while four walkers step round an outer
// square and four round an inner one the other way, nine routines in lock-step; the centre turns by
// -1080 per cycle.
#include "levels/001-100/Level_74.h"

using namespace steps;
using namespace outer_square_of_Level_74;
using enum EaseType;

Steps outer_walk_of_Level_74(Seconds a, Seconds b, EaseType ease) {
  return {
      {"C1",  {move_to("mover2", NE, a, 0, ease)}, b},
      {"C2",  {move_to("mover2", SE, a, 0, ease)}, b},
      {"C3",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C4",  {move_to("mover2", NW, a, 0, ease)}, b},
      {"C5",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C6",  {move_to("mover2", SE, a, 0, ease)}, b},
      {"C7",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C8",  {move_to("mover2", NW, a, 0, ease)}, b},
      {"C9",  {move_to("mover2", SW, a, 0, ease)}, b},
      {"C10", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C11", {move_to("mover2", SW, a, 0, ease)}, b},
      {"C12", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C13", {move_to("mover2", SW, a, 0, ease)}, b},
      {"C14", {move_to("mover2", NW, a, 0, ease)}, b},
      {"C15", {move_to("mover2", NE, a, 0, ease)}, b},
      {"C16", {move_to("mover2", NW, a, 0, ease)}, b},
  };
}

Steps walk_on(const Steps& walk, const char* from, const char* object, const Layout& ring, int places) {
  return with_points(with_objects(walk, {{from, object}}), ring_shifted(ring, places));
}

void scheme_of_Level_74(LevelDefinition& head, const Level_74_Scheme& k) {
  namespace in = inner_square_of_Level_74;
  head.routine("mover1Routine").cycle(16, {
      {"C1 x4",  {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C5 x2",  {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C7 x4",  {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C11",    {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C12",    {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C13",    {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C14 x2", {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C16",    {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
  });
  const Steps outer = outer_walk_of_Level_74(k.a, k.b, easeInOutQuart);
  head.routine("mover2Routine").cycle(16, outer);
  head.routine("mover3Routine").cycle(16, walk_on(outer, "mover2", "mover3", clockwise, 1));
  head.routine("mover4Routine").cycle(16, walk_on(outer, "mover2", "mover4", clockwise, 2));
  head.routine("mover5Routine").cycle(16, walk_on(outer, "mover2", "mover5", clockwise, 3));
  // mover2's walk mirrored across the line through NW and SE and carried to the inner square.
  const Steps inner = with_objects(with_points(outer, {{NE, in::sw}, {SE, in::se}, {SW, in::ne}, {NW, in::nw}}), {{"mover2", "mover6"}});
  head.routine("mover6Routine").cycle(16, inner);
  head.routine("mover7Routine").cycle(16, walk_on(inner, "mover6", "mover7", in::clockwise, 1));
  head.routine("mover8Routine").cycle(16, walk_on(inner, "mover6", "mover8", in::clockwise, 2));
  head.routine("mover9Routine").cycle(16, walk_on(inner, "mover6", "mover9", in::clockwise, 3));
}

class Level_74 : public LevelScript {
 public:
  Level_74() { scheme_of_Level_74(define(74, {"mover1", "mover2", "mover3", "mover4", "mover5", "mover6",
                                              "mover7", "mover8", "mover9"}), {.a = a, .b = b}); }

 private:
  Seconds a = 0.95, b = 1.2;
};

LEVEL_SCRIPT(Level_74)
