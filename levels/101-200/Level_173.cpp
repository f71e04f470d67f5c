// Level 173 (corner walkers): a centre turns half turns while two rings of walkers circle their
// squares against each other; each cycle the centre turns three whole turns and each ring makes
// one trip.
#include "levels/101-200/Level_173.h"

#include <array>
#include <string>

using namespace steps;
using enum EaseType;

namespace {

// The corner of each walker at each step, mover2 to mover5 on the outer square and mover6 to
// mover9 on the inner one.
enum Corner { TL, TR, BR, BL };
constexpr int kSteps = 16;
constexpr std::array<std::array<Corner, 8>, kSteps> corners = {{
    {TR, BR, BL, TL, BL, TL, TR, BR},  // 1
    {BR, BL, TL, TR, BR, BL, TL, TR},  // 2
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 3
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 4
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 5
    {BR, BL, TL, TR, BR, BL, TL, TR},  // 6
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 7
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 8
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 9
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 10
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 11
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 12
    {BL, TL, TR, BR, TR, BR, BL, TL},  // 13
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 14
    {TR, BR, BL, TL, BL, TL, TR, BR},  // 15
    {TL, TR, BR, BL, TL, TR, BR, BL},  // 16
}};

const std::array<Point, 4> outer = {Point{-1.85, 3.6}, Point{1.85, 3.6}, Point{1.85, -0.1}, Point{-1.85, -0.1}};
const std::array<Point, 4> inner = {Point{-1.22, 2.97}, Point{1.22, 2.97}, Point{1.22, 0.53}, Point{-1.22, 0.53}};

}  // namespace

void scheme_of_Level_173(LevelDefinition& head, const Level_173_Scheme& k) {
  head.routine("mover1Routine").cycle(16, {
      {"C1 x4", {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C5 x2", {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C7 x4", {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C11", {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C12", {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C13", {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
      {"C14 x2", {turn("mover1", -180, k.a, 0, easeInOutQuart)}, k.b},
      {"C16", {turn("mover1", 180, k.a, 0, easeInOutQuart)}, k.b},
  });
  // Each walker's routine is its column of the corner table, one step per row.
  for (int w = 0; w < 8; ++w) {
    const std::string walker = "mover" + std::to_string(w + 2);
    const std::array<Point, 4>& square = w < 4 ? outer : inner;
    std::vector<Step> run;
    for (int s = 0; s < kSteps; ++s) {
      run.push_back(Step("C" + std::to_string(s + 1),
                         {move_to(walker.c_str(), square[corners[s][w]], k.a, 0, easeInOutQuart)}, k.b));
    }
    head.routine(walker + "Routine").cycle(16, Steps(std::move(run)));
  }
}

class Level_173 : public LevelScript {
 public:
  Reference mover1{this, "mover1"}, mover2{this, "mover2"}, mover3{this, "mover3"}, mover4{this, "mover4"},
      mover5{this, "mover5"}, mover6{this, "mover6"}, mover7{this, "mover7"}, mover8{this, "mover8"},
      mover9{this, "mover9"};

  Level_173() { scheme_of_Level_173(define(173), {.a = a, .b = b}); }

 private:
  Seconds a = 0.95, b = 1.3;
};

LEVEL_SCRIPT(Level_173)
