// Level 15 (layout morph, a shape of its own with a flag): bombs jump between the corners of a
// square and a small diamond, fruits between a small diamond and larger ones, turning as they go,
// while the main fruit turns between the jumps; the flag drawn at start picks one of two cycles for
// good.
#include "levels/level_script.h"

using namespace steps;
using enum EaseType;

namespace {
// Each position of `from` paired with the one of `to` that takes its place.
std::vector<std::pair<Point, Point>> replacing(const Layout& from, const Layout& to) {
  std::vector<std::pair<Point, Point>> pairs;
  for (std::size_t i = 0; i < from.size(); ++i) pairs.push_back({from[i], to[i]});
  return pairs;
}
}  // namespace

class Level_15 : public LevelScript {
 public:
  Level_15() {
    LevelDefinition& head = define(15, {"moverFruitMain", "moverFruit1_1", "moverFruit1_2", "moverFruit2_1",
                                        "moverFruit2_2", "moverBombX1_1", "moverBombX1_2", "moverBombX2_1",
                                        "moverBombX2_2"});
    head.draw_flag();
    const Names bombs = {"moverBombX1_1", "moverBombX1_2", "moverBombX2_1", "moverBombX2_2"};
    const Names fruits = {"moverFruit1_1", "moverFruit1_2", "moverFruit2_1", "moverFruit2_2"};
    const Layout corners1 = {{-1.85, 3.6}, {1.85, -0.1}, {1.85, 3.6}, {-1.85, -0.1}};
    const Layout corners2 = {{-1.85, -0.1}, {1.85, 3.6}, {-1.85, 3.6}, {1.85, -0.1}};
    const Layout bomb_diamond = {{-0.9, 1.775}, {0.9, 1.775}, {0, 2.675}, {0, 0.875}};
    const Layout inner = {{-1.125, 1.775}, {1.125, 1.775}, {0, 2.9}, {0, 0.65}};
    const Layout outer1 = {{-1.85, 1.775}, {1.85, 1.775}, {0, 3.65}, {0, -0.05}};
    const Layout outer2 = {{-1.875, 1.775}, {1.875, 1.775}, {0, 3.65}, {0, -0.05}};
    const Layout outer3 = {{-1.825, 1.775}, {1.825, 1.775}, {0, 3.6}, {0, -0.05}};
    auto jump = [&](const Layout& bomb_layout, const Layout& fruit_layout, float fruit_turn) {
      return form({move_to(bombs, bomb_layout, 0.5, 0, easeInQuad), move_to(fruits, fruit_layout, 0.5, 0, easeInQuad),
                   turn(fruits, fruit_turn, 0.5, 0, easeInQuad)});
    };
    // Cycle T; cycle F runs its second half first, then its first, with other outer fruit layouts.
    const Steps t_first = {
        {"C1", {jump(corners1, inner, 65)}, 0.55},
        {"C2", {turn("moverFruitMain", 360, c, 0, easeOutQuad)}, d},
        {"C3", {jump(bomb_diamond, outer1, -65)}, 0.55},
    };
    const Steps t_second = {
        {"C4", {jump(corners2, inner, -65)}, 0.55},
        {"C5", {turn("moverFruitMain", -360, c, 0, easeOutQuad)}, d},
        {"C6", {jump(bomb_diamond, outer3, 65)}, 0.55},
    };
    const Steps f_first = with_points(t_second, replacing(outer3, outer2));
    const Steps f_second = with_points(t_first, replacing(outer1, outer3));
    head.routine("moverBombRoutine").cycles_by_flag(6, t_first + t_second, f_first + f_second);
  }

 private:
  Seconds c = 1.95, d = 2.15;
};

LEVEL_SCRIPT(Level_15)
